/*
 * Keeps the stars of owned characters and the expedition team, in memory and in one save file.
 * characterDic maps an id to its star and listDic is the saved team, while conFigdateList is the
 * working team of pointers to table rows. A row is found by id and star together, so a raised star
 * means another row and the team has to be rebuilt. Init loads the file and the team, so it comes
 * before the other calls.
 */
#include "museum/figures/FigureModule.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "config/ItemTables.h"
#include "engine/core/Error.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/save/ConfigManager.h"
#include "framework/ui/TipManager.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"

namespace {

// The id of a slot without a character. Such a slot is saved with star 0.
constexpr int kEmptySlot = 0;
constexpr int kFirstStar = 1;

}  // namespace

void FigureModule::Init(GameModuleManager& moduleManager) {
    BaseModule::Init(moduleManager);
    ReadData();
}

void FigureModule::ReadData() {
    auto stored = ConfigManager::Instance().ReadFile<FigureStoreData>(FigureStoreData::kFileName);
    figureDate = stored.value_or(FigureStoreData{});
    if (!stored) {
        // The table has a row for each star of a character, so an id can come up several times;
        // GainPlay ignores the repeats.
        for (const CharacterConfigData* row : GetcharacterConfigDataList()) GainPlay(row->ID);
        SaveData();
    }
    RebuildTeam();
}

void FigureModule::SaveData() {
    ConfigManager::Instance().WriteFile(figureDate, FigureStoreData::kFileName);
}

const CharacterConfigData* FigureModule::GetCharacterDate(int id, int now) const {
    return Table<CharacterConfigDatabase>().Find(
        [&](const CharacterConfigData& row) { return row.ID == id && row.StarNow == now; });
}

const std::vector<const CharacterConfigData*>& FigureModule::GetcharacterConfigDataList() const {
    return Table<CharacterConfigDatabase>().FindAll();
}

const ItemConfigData* FigureModule::GetItemConfigDate(int id) const {
    return Table<ItemConfigDatabase>().GetDataByKey(id);
}

PropData* FigureModule::GetPropDate(int id) const {
    return TreasureManager::Instance().GetKnapsackPropData(id);
}

void FigureModule::UpgradeFigure(int id) {
    if (!figureDate.characterDic.contains(id)) return;
    const int star = ++figureDate.characterDic[id];
    // Null when the table has no row for the new star.
    upgradeDate = GetCharacterDate(id, star);
    shengjiPlayTiHuan(id, star);
    SaveData();
}

// Leaves a character outside the team alone. For a member, the rebuild swaps the old star's row
// for the new one. Nothing is saved here; UpgradeFigure does that after the call.
void FigureModule::shengjiPlayTiHuan(int id, int key) {
    if (id == kEmptySlot || !figureDate.listDic.contains(id)) return;
    figureDate.listDic[id] = key;
    RebuildTeam();
}

// An owned character keeps its star. Saving is left to the caller, so ReadData can add many
// characters with one write.
void FigureModule::GainPlay(int id) {
    figureDate.characterDic.try_emplace(id, kFirstStar);
}

void FigureModule::Configuration() {
    conFigdateList.clear();
    for (const auto& [id, star] : figureDate.characterDic) {
        if (const CharacterConfigData* row = GetCharacterDate(id, star)) conFigdateList.push_back(row);
    }
    // A stable sort keeps characterDic's order among equal stars: stars 3, 1, 2, 1 give a team of
    // 1, 1, 2. The resize can only cut, so two characters make a team of two without null slots.
    std::ranges::stable_sort(conFigdateList, {}, &CharacterConfigData::StarNow);
    conFigdateList.resize(std::min(conFigdateList.size(), kTeamSize));
    SaveWholeTeam();
}

void FigureModule::AddConfig(int id) {
    // Empty slots count too: one character and two empty slots make a full team.
    if (conFigdateList.size() >= kTeamSize) Fail("the team has no room for character {}", id);
    const CharacterConfigData* member = id == kEmptySlot ? nullptr : &OwnedCharacter(id);
    conFigdateList.push_back(member);
    if (member) figureDate.listDic[id] = member->StarNow;
    SaveData();
}

void FigureModule::replaceConfig(int id, int index) {
    // OwnedCharacter fails on an unowned id and `at` throws on an index outside the team, both
    // before the slot or the save has changed.
    conFigdateList.at(static_cast<size_t>(index)) = &OwnedCharacter(id);
    SaveWholeTeam();
}

void FigureModule::removeConfig(int index) {
    conFigdateList.at(static_cast<size_t>(index)) = nullptr;
    SaveData();
}

void FigureModule::OpenStarExplore(int level) {
    UIManager::Instance().OpenUI("UI_LevelMapSelects");
    if (GetModule<PlayerModule>().GetMapLevel() < level) {
        TipManager::Instance().ShowMsg("暂未解锁");
        return;
    }
    // Set after the level check, so a locked map leaves the earlier choice in place.
    MapLevel = level;
    UIManager::Instance().OpenUI("UI_StartExplore");
}

void FigureModule::OpenStarExplore() {
    OpenStarExplore(GetModule<PlayerModule>().GetMapLevel());
}

const CharacterConfigData& FigureModule::OwnedCharacter(int id) const {
    const auto owned = figureDate.characterDic.find(id);
    const CharacterConfigData* row =
        owned == figureDate.characterDic.end() ? nullptr : GetCharacterDate(id, owned->second);
    if (!row) Fail("character {} is not owned or has no row for its star", id);
    return *row;
}

void FigureModule::RebuildTeam() {
    conFigdateList.clear();
    for (const auto& [id, star] : figureDate.listDic) {
        // Slots follow listDic's order, and entries beyond kTeamSize are dropped.
        if (conFigdateList.size() < kTeamSize) conFigdateList.push_back(GetCharacterDate(id, star));
    }
}

void FigureModule::SaveWholeTeam() {
    // The saved team is a map, so of two empty slots it records only the first.
    figureDate.listDic.clear();
    // Character 5 at star 2, an empty slot and character 7 at star 1 are saved as 5 to 2, 0 to 0
    // and 7 to 1.
    for (const CharacterConfigData* member : conFigdateList) {
        figureDate.listDic.try_emplace(member ? member->ID : kEmptySlot, member ? member->StarNow : 0);
    }
    SaveData();
}
