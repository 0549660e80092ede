#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/modules/BaseModule.h"
#include "framework/modules/PlayerAccount.h"
#include "museum/player/GoalData.h"
#include "museum/save/GoalTypes.h"
#include "museum/save/SceneData.h"

struct CustomerConfigData;
struct DecoConfigData;
struct ExhibitConfigData;
struct GuideConfigData;
struct LevelUpConfigData;
struct MapControlConfigData;
struct PlayerStoreData;

/// The one owner of the player's record: money, levels, halls, visitor kinds, goals, timed offers and settings. Most
/// changes are saved at once; gold, the bought levels and the offline stamp wait for the save every two seconds.
/// Nothing here tests whether the player can afford something: callers do, and then subtract.
class PlayerModule final : public BaseModule, public PlayerAccount {
public:
    static constexpr size_t kCultivateLines = 5;
    using CultivateLines = std::array<std::vector<const DecoConfigData*>, kCultivateLines>;

    PlayerModule();
    ~PlayerModule() override;

    // Loading and saving (PlayerModule.cpp)
    void Init(GameModuleManager& moduleManager) override;
    void OnUpdate() override;
    void ReadData() override;
    void SaveData() override;
    const PlayerStoreData& Data() const { return *playerData; }
    int CurrentSceneIndex() const { return currentSceneIndex; }
    void SetCurrentSceneIndex(int index) { currentSceneIndex = index; }
    SceneData& GetSceneDataByIndex(int sceneIndex);

    // Money, experience and income (PlayerEconomy.cpp). A negative balance is stored as 0.
    double Gold() const override;
    void SetGold(double gold) override;
    double Diamond() const override;
    void SetDiamond(double diamonds) override;
    /// Adds museum experience, which the screens call influence.
    void playerDataAccountExp(int num);
    void playerDataRemoveExp(int num);
    /// The museum experience. `AccountExp` is not it, but a value of the scene's record that the game does not use.
    double Influence() const;
    double AccountExp() const;
    void SetAccountExp(double exp);
    int AccountLvl() const;
    void SetAccountLvl(int level);
    /// The fill of the level bar, not clamped.
    float getLvlExpDelta() const;
    /// Whether a higher museum level exists.
    bool canLvlUpgrade() const;
    const LevelUpConfigData* GetLevelUpDate() const;
    double getLvlUpgradeReward() const;
    int GetMapLevel() const;
    void SetMapLevel(int level);
    const MapControlConfigData* GetMapControlConfigDate(int id) const;
    /// Gold per second.
    double OnlineIncome() const;
    double OfflineIncome() const override;

    // Bought levels (PlayerLevels.cpp). Each `Set...Level` raises its level by one and returns it.
    int GetPriceLevel() const;
    int SetPriceLevel();
    int GetEquipmentLevel() const;
    int SetEquipmentLevel();
    int GetSpeedLevel() const;
    int SetSpeedLevel();
    /// Where those three levels stop.
    int GetExhibitionDataListCount() const;
    int GetSolicitCustomerLevel() const;
    int SetSolicitCustomerLevel();
    int GetWaitNumberLevel() const;
    int SetWaitNumberLevel();
    int GetAdditionalPriceLevel() const;
    int SetAdditionalPriceLevel();
    int GetAdditionalExpLevel() const;
    int SetAdditionalExpLevel();
    int GetOffLineTimeLevel() const;
    int SetOffLineTimeLevel();
    /// The effect of the cultivation line `id` at a level; 0 without such a row.
    float GetEffectValue(int id, int level) const;
    float GetSolicitCustomer() const;  ///< seconds between visitors
    float GetWaitNumber() const;       ///< length of the queue
    float GetAdditionalPrice() const;
    float GetAdditionalExp() const;
    float GetOffLineTime() const;
    /// The Deco rows of the lines 1 to 5.
    const CultivateLines& GetCultivateConfigDataList() const { return cultivateTypeList; }
    /// The row of the level reached in the line at `index` of that list; null without one.
    const DecoConfigData* CurrentCultivateRow(size_t index) const;

    // Halls and visitor kinds (PlayerHalls.cpp)
    std::vector<ExhibitionStoreData>& GetSceneExhibitionDatas();
    std::vector<ExhibitionStoreData>& GetSceneExhibitionListDatas() { return GetSceneExhibitionDatas(); }
    /// Opens the visit spots of the hall whose main stand got its first exhibit, and brings in visitors to fill them.
    void UnlockTable(int index);
    /// Opens the row's visit spot. The hall is open when `isLock` is true.
    void SetExhibitionLockState(const ExhibitConfigData& configdata, bool isLock);
    /// With `Isfirst`, takes the table's first kind whatever the id, and does not save.
    void UnlockTheCustomer(int inID, bool Isfirst);
    bool isHaveGuestInDic(int inID) const;
    int MaxGuestLvl() const;
    void SetCustomerData(const CustomerConfigData& data);
    const std::vector<CustomerData>& GetCustomerDataList() const;
    const CustomerConfigData* GetCustomerConfigDate(int id) const;
    double HireGuestGold() const;
    bool isGoldEnoughHireGuest() const;

    // Achievements, daily tasks and the tutorial (PlayerGoals.cpp). A counter starts at `num` and then rises by one.
    void addAchieve(eAchieveType inType, int num);
    void addTask(eTaskType inType, int num);
    std::int64_t getAchieveCountByType(eAchieveType inType) const;
    std::int64_t getTaskCountByType(eTaskType inType) const;
    /// None for a type without rows.
    std::optional<AchieveData> getAchieveDataByType(eAchieveType inType) const;
    std::optional<TaskData> getTaskDataByType(eTaskType inType) const;
    bool IsAchieveGetReward(int inID) const;
    bool IsTaskGetReward(int inID) const;
    /// Marks the goal as claimed. Paying is the caller's part.
    void doGetAchieveReward(const AchieveData& inData);
    void doGetTaskReward(const TaskData& inData);
    bool IsThereAnyAchieveCanGetReward() const;
    bool IsThereAnyTaskCanGetReward() const;
    void CleanTask() override;
    void SaveGuideData(int guideID);
    /// Whether the step `lastId` is done and the step `id` is not.
    bool IsNew(int lastId, int id) const;
    /// Opens the tutorial at a step that is not done.
    void doGuide(int guideID);
    const GuideConfigData* getGuideConfigByID(int inID) const;

    // Times and settings (PlayerTimes.cpp). `DateTime{}` stands for no time.
    DateTime OfflineTime() const override;
    void SetOfflineTime(DateTime time);
    DateTime LoadingTime() const override;
    void SetLoadingTime(DateTime time) override;
    DateTime DoubleIncomeTime() const;
    void SetDoubleIncomeTime(DateTime end);
    bool IsInDoubleIncomeTime() const;
    int SingleInCount() const;
    void SetSingleInCount(int count);
    bool isHaveSingleInToday() const;
    DateTime FreeLuckyTurnTime() const;
    void SetFreeLuckyTurnTime(DateTime due);
    bool IsCanLuckyTurnFree() const;
    DateTime LuckyTurnCDTime() const;
    void SetLuckyTurnCDTime(DateTime end);
    bool IsInLuckyTurnCD() const;
    float BGMVolume() const override;
    void SetBGMVolume(float volume);
    float AudioVolume() const override;
    void SetAudioVolume(float volume);
    /// Lasts for this run only.
    bool IsAnim() const { return isAnim; }
    void SetIsAnim(bool on);
    bool IsUnlockClickEffect() const;
    void SetIsUnlockClickEffect(bool unlocked);

private:
    void StartNewGame();
    SceneData& CurrentScene() const;
    int RaiseUpToCap(int& level) const;
    void SaveAndRefreshRedDots();
    void SaveAndSwitchMusic();

    std::unique_ptr<PlayerStoreData> playerData;
    CultivateLines cultivateTypeList;
    int currentSceneIndex = 0;
    bool isAnim = false;
    float sinceAutosave = 0;
    /// Seconds since the first change of gold that the upgrade bars have not been told of.
    std::optional<float> sinceGoldChange;
};
