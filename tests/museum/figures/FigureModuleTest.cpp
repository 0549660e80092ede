/*
 * Checks how the figure team is filled, changed and stored. Tests change it through Figures(),
 * call Start() to read the saved data back, and compare the slots as short numbers from Team(). A
 * check without a Start() in between sees the team in memory, one after it what the save kept.
 */
#include "config/ExpeditionTables.h"
#include "framework/ui/HostPanels.h"
#include "framework/ui/_MsgItem.h"
#include "museum/StoresTest.h"

namespace {

using namespace testing;

class FigureModuleTest : public StoresTest {
protected:
    void SetUp() override { Start(); }

    /// Each slot as ten times the id plus the star, and 0 when empty.
    static std::vector<int> Team() {
        std::vector<int> team;
        for (const auto* member : Figures().conFigdateList)
            team.push_back(member ? member->ID * 10 + member->StarNow : 0);
        return team;
    }
};

TEST_F(FigureModuleTest, EveryoneStartsAtOneStarAndTheAutomaticTeamTakesTheLowest) {
    EXPECT_THAT(Saved<FigureStoreData>().characterDic, AllOf(SizeIs(Gt(4)), Each(Pair(_, 1))));
    EXPECT_THAT(Team(), IsEmpty());
    // Two stars put figure 2 behind 1, 3 and 4, so the three places go to those, read as 11, 31
    // and 41.
    Figures().UpgradeFigure(2);
    Figures().Configuration();
    Start();
    EXPECT_THAT(Team(), ElementsAre(11, 31, 41));

    // Figure 5 is owned but stays out at 99 stars, though that leaves only two members.
    Store(FigureStoreData{.characterDic = {{4, 2}, {5, 99}, {1, 1}}});
    Start();
    Figures().Configuration();
    EXPECT_THAT(Team(), ElementsAre(11, 42));
}

TEST_F(FigureModuleTest, AStarUpShowsInTheTeamAndKeepsItsOrder) {
    for (const int id : {3, 1, 2}) Figures().AddConfig(id);
    EXPECT_ANY_THROW(Figures().AddConfig(4));
    // Figure 4 is outside the team, 1 is in it, and 777 leaves the last upgrade as it was, at
    // figure 1 with two stars.
    for (const int id : {4, 1, 777}) Figures().UpgradeFigure(id);
    EXPECT_EQ(Figures().UpgradeDate(), Figures().GetCharacterDate(1, 2));
    EXPECT_THAT(Team(), ElementsAre(31, 12, 21));
    Start();
    EXPECT_THAT(Team(), ElementsAre(31, 12, 21));
    // Figure 4 enters slot 0 with the star it gained outside the team, hence 42.
    Figures().replaceConfig(4, 0);
    Start();
    EXPECT_THAT(Team(), ElementsAre(42, 12, 21));
}

TEST_F(FigureModuleTest, EmptySlotsAreSavedOnlyByAReplacementAndThenOnce) {
    for (const int id : {0, 0, 5}) Figures().AddConfig(id);
    EXPECT_THAT(Team(), ElementsAre(0, 0, 51));
    EXPECT_THAT(Saved<FigureStoreData>().listDic, ElementsAre(Pair(5, 1)));
    // The team is now 0, 0, 21, and the two empty slots come back from the save as one.
    Figures().replaceConfig(2, 2);
    Start();
    EXPECT_THAT(Team(), ElementsAre(0, 21));
}

TEST_F(FigureModuleTest, OnlyAMapThatThePlayerHasReachedCanBePrepared) {
    ComponentCatalog::Instance().Add<EventRecorder, UI_TipMsg, _MsgItem>();
    for (const char* panel : {"UI_LevelMapSelects", "UI_StartExplore"}) {
        world.assets.files[fmt::format("layouts/UI/{}.xml", panel)] = R"(<Panel component="EventRecorder"/>)";
    }
    const UIManager& panels = UIManager::Instance();
    Player().SetMapLevel(2);

    Figures().OpenStarExplore(3);
    EXPECT_TRUE(panels.GetResUI("UI_LevelMapSelects"));
    EXPECT_FALSE(panels.GetUI("UI_StartExplore"));
    EXPECT_EQ(Figures().MapLevel, 1);

    // Called without a map, it prepares map 2, the level set above.
    Figures().OpenStarExplore();
    EXPECT_TRUE(panels.GetResUI("UI_StartExplore"));
    EXPECT_EQ(Figures().MapLevel, 2);
}

}  // namespace
