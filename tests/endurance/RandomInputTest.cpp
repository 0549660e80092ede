/*
 * Lets a RoughPlayer loose on a new, a middle and a late game and checks that no error is logged
 * and that the main screen can be reached again. Play goes in rounds, each followed by
 * FindTheWayBack and a look at the errors, so a failure is narrowed down to one round. Long runs
 * also check that the common panels came into view.
 */
#include <fmt/core.h>

#include "endurance/Endurance.h"
#include "endurance/RoughPlayer.h"
#include "endurance/WayBack.h"
#include "playtest/Playtest.h"

namespace {

using namespace testing;

constexpr int kInputsBetweenReturns = 400;

/// What random play is sure to come across in a long run from any stage.
constexpr const char* kCommonPanels[] = {
    "UI_Achieve",        "UI_Building",         "UI_ChangeBuilinding", "UI_Cultivate",        "UI_Explore",
    "UI_ExploreDetails", "UI_ExploreOver",      "UI_Figure",           "UI_FigureConfig",     "UI_GainDiamond",
    "UI_HireGuest",      "UI_KnapsackProp",     "UI_LevelMapSelects",  "UI_LuckyTurntable",   "UI_OffLineReward",
    "UI_RandomEvent",    "UI_Setting",          "UI_SingleIn",         "UI_RandomWaJueEvent", "UI_StartExplore",
    "UI_Task",           "UI_UpgradeMaterials", "UI_UpgradeTreasure"};

/// The stage of the game and the seed.
class RandomInput : public TestWithParam<std::tuple<std::string, int>> {};

TEST_P(RandomInput, LogsNoErrorAndLeavesAWayBackToTheMainScreen) {
    const auto [stage, number] = GetParam();
    const auto seed = static_cast<std::uint64_t>(number);
    // At 400 inputs a round, this makes 42 rounds or 3.
    const int inputs = IsLongRun() ? 16'800 : 1200;
    const TempFolder folder;
    PutSaves(stage, folder.Path());
    // The seed also picks the language: 1 plays in zh_CN, 2 in zh_TW, 3 in en_US.
    Playtest game({.dataFolder = folder.Path(),
                   .seed = seed,
                   .clock = kAfterTheSaves,
                   .language = std::array{"en_US", "zh_CN", "zh_TW"}[seed % 3]});
    RoughPlayer player(game, seed);
    player.mayRestart = true;

    for (int done = 0; done < inputs; done += kInputsBetweenReturns) {
        player.Play(kInputsBetweenReturns);
        EXPECT_NO_THROW(FindTheWayBack(game));
        EXPECT_THAT(TakeErrors(), IsEmpty());
        ASSERT_FALSE(HasFailure()) << "after " << done + kInputsBetweenReturns << " inputs";
    }

    // A short run makes too few inputs to count on meeting each common panel.
    if (!IsLongRun()) return;
    for (const auto& [panel, times] : player.Seen()) fmt::print("seen {} {}\n", times, panel);
    for (const char* panel : kCommonPanels) EXPECT_TRUE(player.Seen().contains(panel)) << panel;
}

// Range leaves out its end, so a long run uses seeds 1 to 4 and a short one only seed 1. Names
// read like late_1.
INSTANTIATE_TEST_SUITE_P(From, RandomInput, Combine(ValuesIn(kStages), Range(1, IsLongRun() ? 5 : 2)),
                         [](const auto& test) { return fmt::format("{}_{}", get<0>(test.param), get<1>(test.param)); });

}  // namespace
