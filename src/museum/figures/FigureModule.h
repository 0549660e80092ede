#pragma once

#include <vector>

#include "framework/modules/BaseModule.h"
#include "museum/save/FigureStoreData.h"

struct CharacterConfigData;
struct ItemConfigData;
struct PropData;

/// The explorers' stars and the expedition team, with their save file. A character at one star is one row of the
/// Character table. It charges nothing: the star-up panel takes the price first.
class FigureModule final : public BaseModule {
public:
    static constexpr size_t kTeamSize = 3;

    void Init(GameModuleManager& moduleManager) override;
    void ReadData() override;
    void SaveData() override;

    const FigureStoreData& GetFigureStoreDate() const { return figureDate; }
    /// The character's row at the star `now`, or null.
    const CharacterConfigData* GetCharacterDate(int id, int now) const;
    const std::vector<const CharacterConfigData*>& GetcharacterConfigDataList() const;
    const ItemConfigData* GetItemConfigDate(int id) const;
    PropData* GetPropDate(int id) const;

    /// Raises an owned character by one star, and makes its new row the `UpgradeDate`.
    void UpgradeFigure(int id);
    /// Gives a member of the team the star `key`.
    void shengjiPlayTiHuan(int id, int key);
    void GainPlay(int id);

    /// Fills the team with the characters of the fewest stars.
    void Configuration();
    /// Adds a slot with this character. The id 0 adds an empty slot, which is not saved.
    void AddConfig(int id);
    void replaceConfig(int id, int index);
    void removeConfig(int index);

    /// Opens the map selection and over it, if the player has reached that map, the expedition's preparation.
    void OpenStarExplore(int level);
    /// The same for the player's newest map.
    void OpenStarExplore();

    /// The row that the star-up panel shows.
    const CharacterConfigData* UpgradeDate() const { return upgradeDate; }
    void SetUpgradeDate(const CharacterConfigData* row) { upgradeDate = row; }

    // The team's sums, which the preparation panel writes and the board reads.
    int fight() const { return fightSum; }
    void SetFight(int sum) { fightSum = sum; }
    int Watch() const { return watchSum; }
    void SetWatch(int sum) { watchSum = sum; }
    int Hp() const { return hpSum; }
    void SetHp(int sum) { hpSum = sum; }

    /// The team in slot order; null is an empty slot.
    std::vector<const CharacterConfigData*> conFigdateList;
    /// The slot that the team configuration panel fills.
    int indexClick = 0;
    /// The map of the next expedition.
    int MapLevel = 1;

private:
    const CharacterConfigData& OwnedCharacter(int id) const;
    void RebuildTeam();
    void SaveWholeTeam();

    FigureStoreData figureDate;
    const CharacterConfigData* upgradeDate = nullptr;
    int fightSum = 0;
    int watchSum = 0;
    int hpSum = 0;
};
