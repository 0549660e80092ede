/*
 * Keeps the data modules in one list, in the order of their registration, and passes each update,
 * save and reset along it. A module is found by its type with a search through that list. The
 * registry's `Init` has to come first, since a lookup before it fails. The rest turns large
 * amounts into short texts and works out the pay for time away from the account's stamp and the
 * global table.
 */
#include "framework/modules/GameModuleManager.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigDataManager.h"
#include "config/SettingTables.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Typeface.h"
#include "framework/debug/DebugConsole.h"
#include "framework/modules/BaseModule.h"
#include "framework/modules/PlayerAccount.h"
#include "framework/time/TimeDifferenceManager.h"

namespace {

/// Room for any one character of UTF-8.
constexpr std::size_t kLongestSeparator = 4;

/// The device's separator where it is short and the typeface draws all of it. Otherwise a point: an empty one would
/// run "2" and "08" together, and a box in every amount reads as nothing.
std::string_view DecimalSeparator() {
    const std::string& device = World::Current().GetPlatform().decimalSeparator;
    const bool drawable = device == "." || (!device.empty() && device.size() <= kLongestSeparator &&
                                            Typeface::Instance().CanDraw(device));
    return drawable ? std::string_view(device) : ".";
}

/// Halves round away from zero, as a player expects: 1125 shows as 1.13K. The separator is the device's.
std::string Fixed(double number, int decimals) {
    // Lifts a product that binary fractions leave just short of a half: 1.005 * 100 is
    // 100.49999999999999 and would round to 100, but with the nudge it gives 101, so 1.01.
    constexpr double kNudge = 1 + 1e-14;
    const double factor = std::pow(10.0, decimals);
    const double rounded = std::round(number * factor * kNudge) / factor;
    // A small negative number rounds to -0.0, which would print as "-0".
    std::string text = fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    return text;
}

TimeSpan SinceOfflineStamp() {
    return TimeDifferenceManager::getDeltaTime(Seam<PlayerAccount>::Get().OfflineTime(),
                                               TimeDifferenceManager::GetWebTime());
}

}  // namespace

GameModuleManager::GameModuleManager() = default;
GameModuleManager::~GameModuleManager() = default;

void GameModuleManager::MainUpdate() {
    ForEach(&BaseModule::OnUpdate);
}
void GameModuleManager::SaveGameData() {
    ForEach(&BaseModule::SaveData);
}
void GameModuleManager::ResetAllModuleData() {
    ForEach(&BaseModule::ResetData);
}

const GlobalConfigData& GameModuleManager::GlobalData() {
    const auto& rows = Table<GlobalConfigDatabase>().FindAll();
    if (rows.size() != 1) Fail("GlobalConfigDatabase is not 1 line");
    return *rows.front();
}

// The first row that is not above the count wins, so the rows have to run from the largest
// `numCount` down. With a row of 1000 and "K", 12500 makes 12.5 units and "12.5K". A count below
// every row, or one that meets a row of 0, by which it can't be divided, is shown whole and
// without a unit.
std::string GameModuleManager::CountToKorM(double count) {
    const auto& rows = Table<NumShowConfigDatabase>().FindAll();
    const auto unit =
        std::ranges::find_if(rows, [count](const NumShowConfigData* row) { return row->numCount <= count; });
    if (unit == rows.end() || (*unit)->numCount == 0) return Fixed(count, 0);
    const double units = count / (*unit)->numCount;
    return Fixed(units, units >= 100 ? 0 : (units >= 10 ? 1 : 2)) + (*unit)->numUnit;
}

double GameModuleManager::getOfflineTimeMinute() const {
    return getOfflineTimeMinute(SinceOfflineStamp());
}

double GameModuleManager::getOfflineTimeMinute(TimeSpan away) const {
    return std::min<double>(away.TotalMinutes(), GlobalData().BaseOffRewardTime);
}

std::int64_t GameModuleManager::getOfflineReward() const {
    return getOfflineReward(SinceOfflineStamp());
}

// With a cap of 60 minutes and an income of 2.5, 90 minutes away pay 60 * 60 * 2.5 = 9000. A
// fraction of the sum is cut off.
std::int64_t GameModuleManager::getOfflineReward(TimeSpan away) const {
    return static_cast<std::int64_t>(getOfflineTimeMinute(away) * 60 * Seam<PlayerAccount>::Get().OfflineIncome());
}

BaseModule* GameModuleManager::Find(const std::type_info& type) const {
    if (!initialised) Fail("{} was asked for before the modules were set up", TypeName(type));
    const auto found = std::ranges::find_if(m_ModuleDic, [&type](const Entry& entry) { return *entry.type == type; });
    return found != m_ModuleDic.end() ? found->module.get() : nullptr;
}

// Stored before it is initialised, so that it can be looked up while it reads its state.
BaseModule* GameModuleManager::Adopt(const std::type_info& type, BaseModule* owned) {
    m_ModuleDic.push_back({&type, std::unique_ptr<BaseModule>(owned)});
    // May register further modules and so move the list's entries; `owned` stays valid because the
    // module itself is on the heap.
    owned->Init(*this);
    return owned;
}

void GameModuleManager::Save(const std::type_info& type) const {
    BaseModule* module = Find(type);
    if (!module) {
        DebugConsole::DebugLogError("Please register " + TypeName(type));
        Fail("the module {} is not registered", TypeName(type));
    }
    module->SaveData();
}

// Runs when the modules named in `Init` have read their state, so that what they load does not
// overwrite the reset.
void GameModuleManager::ResetOnNewDay() {
    if (!TimeDifferenceManager::Instance().WhetherTheSameDay()) ResetAllModuleData();
}

// By index, because a module may register another.
void GameModuleManager::ForEach(void (BaseModule::*operation)()) {
    // The size is read again each round, so a module added during the pass is still visited in it.
    for (std::size_t i = 0; i < m_ModuleDic.size(); ++i) (m_ModuleDic[i].module.get()->*operation)();
}
