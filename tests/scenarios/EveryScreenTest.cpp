// A tour of every screen. With MUSEUM_SHOTS naming a folder, it leaves a picture of each there.

#include <cstdlib>
#include <set>

#include "config/ExpeditionTables.h"
#include "config/ItemTables.h"
#include "config/ProgressTables.h"
#include "config/TreasureTables.h"
#include "framework/scenes/CSceneManager.h"
#include "framework/ui/TipManager.h"
#include "framework/ui/UIManager.h"
#include "museum/events/EventManager.h"
#include "museum/figures/FigureModule.h"
#include "museum/halls/BuildingItem.h"
#include "museum/halls/BuildingManager.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/main/FlyingBonus.h"
#include "scenarios/ScreenFlaws.h"
#include "support/FollowTutorial.h"
#include "support/Playing.h"
#include "support/Testing.h"

namespace {

using namespace testing;

/// Long enough for the tips of a few rewards to have faded.
constexpr float kTipSeconds = 3;
// Many digits, to strain the layout, and enough to pay for the upgrades that follow.
constexpr double kFortune = 888'800'000;

/// A locale and the screen's height.
using Device = std::tuple<std::string, float>;

// Names both the picture folder and the test. A test name may hold only letters, digits and
// underscores, so a height with a fraction would not do here.
std::string NameOf(const Device& device) {
    return fmt::format("{}_{}", std::get<0>(device), std::get<1>(device));
}

// Holds one game for the whole tour on one device. Look is the one place that checks a screen and
// notes the panels open on it, so a panel counts as visited only if it is open during a Look.
class EveryScreen : public TestWithParam<Device> {
protected:
    static PlayerModule& Player() { return Module<PlayerModule>(); }
    static TreasureManager& Treasures() { return TreasureManager::Instance(); }
    static UIManager& Panels() { return UIManager::Instance(); }

    /// Lets the screen come to rest, and looks it over.
    void Look(const std::string& name, float seconds = 0.5F) {
        game.Wait(seconds);
        // ADD_FAILURE records the flaw and goes on, so a single run lists the flaws of the whole
        // tour.
        for (const std::string& flaw : ScreenFlaws()) ADD_FAILURE() << name << ": " << flaw;
        // Noted whether or not pictures are taken, because the check at the end of the tour
        // depends on it.
        for (const std::string& panel : game.Panels()) seen.insert(panel);
        if (const char* folder = std::getenv("MUSEUM_SHOTS")) {
            const auto path = std::filesystem::path(folder) / NameOf(GetParam());
            std::filesystem::create_directories(path);
            game.Shot(path / (name + ".png"));
        }
    }

    void Visit(std::string_view button, const std::string& name, float seconds = 0.5F) {
        game.Tap(button);
        Look(name, seconds);
    }

    /// Back to the bare main screen, where no event interrupts the tour.
    void Home() {
        // The hook is emptied before the panels are closed, so that nothing set by an earlier stop
        // can act on this closing. Events are cleared once the main screen is open, and the step
        // lets that take effect.
        Panels().beforeClose = {};
        Panels().CloseAllUIInGuide();
        game.Open("UI_Main");
        EventManager::Instance().ClearEventData();
        game.Step();
    }

    void VisitFromHome(const std::string& button, const std::string& name) {
        Home();
        Visit("UI_Main/" + button, name);
    }

    /// The panels whose contents grow with the game; `age` starts the names of their pictures.
    void Museum(const std::string& age) {
        for (const auto& [button, name] : {std::pair{"SignInBtn", "sign_in"},
                                           {"TaskBtn", "tasks"},
                                           {"AchieveBtn", "achievements"},
                                           {"CatalogueBtn", "catalogue"},
                                           {"FiguresBtn", "explorers"},
                                           {"ExpeditionBtn", "maps"},
                                           {"KnapsackBtn", "backpack"},
                                           {"CultivateBtn", "improvements"}}) {
            VisitFromHome(button, age + name);
        }
        // Taps inside the panel that the loop opened last, so CultivateBtn has to stay the last
        // entry above.
        Visit("customerBtn_1", age + "visitors");
        // The catalogue and the explorers are opened a second time because Home closed them, and
        // the next tap needs them on screen.
        VisitFromHome("CatalogueBtn", age + "catalogue");
        Visit("UpGradeBtn", age + "exhibit");
        VisitFromHome("FiguresBtn", age + "explorers");
        Visit("UI_Figure/btn", age + "explorer");
        VisitFromHome("BuildBtn", age + "build_mode");
        // The stand is tapped as an object taken from the list, since every stand has a child of
        // this name.
        game.Tap(BuildingManager::Instance().GetBuildingList().front()->Object().Find("TapArea"));
        Look(age + "stand");
        game.Tap("UI_ChangeBuilinding/CloseBtn");
        Visit("UI_Building/BackButton", age + "museum");
    }

    /// The longest numbers and the fullest lists.
    void GrowOld() {
        // Changes the stored data directly, saves it and restarts, so that the museum is built
        // anew from the grown save. Without the two saves the restart would not be sure to find
        // the changes.
        SkipLevelUps();
        Player().SetGold(kFortune);
        Player().SetDiamond(88'888);
        Player().SetMapLevel(4);
        for (const ItemConfigData* item : Table<ItemConfigDatabase>().FindAll()) {
            Treasures().AddKnapsackProp(item->ID, 888, true);
        }
        for (TreasureData& exhibit : Treasures().GetTreasureDataList()) {
            exhibit.IsHave = 1;
            // One level short of the top, so that a single tap in Growth shows the exhibit
            // reaching it.
            exhibit.LevelNow = Treasures().GetUpGradeTreasureData(exhibit.ID)->Max - 1;
        }
        for (ShowTableData& stand : Treasures().GetShowTableDataList()) stand.Unlock = 1;
        Player().SaveData();
        Treasures().SaveData();
        game.Restart();
        EnterMuseum(game);
        CrowdMuseum();
    }

    // Needs the stands that GrowOld unlocked. Each round must end by tapping the success panel
    // away, or it would cover the next stand. The rounds share their picture names.
    void FillStands() {
        VisitFromHome("BuildBtn", "old_build_mode");
        for (const auto& stand : BuildingManager::Instance().GetBuildingList()) {
            game.Tap(stand->Object().Find("TapArea"));
            Look("stand");
            Visit("UI_ChangeBuilinding/ChangeBtn", "placed", 1);
            game.Tap("UI_BuildSuccess/Mask");
        }
        Visit("UI_Building/BackButton", "old_museum", 20);
    }

    void Growth() {
        VisitFromHome("CatalogueBtn", "old_catalogue");
        Visit("UpGradeBtn", "old_exhibit");
        Visit("LevelButton", "exhibit_at_top", 2);
        // With no gold the upgrade screens show what is lacking. The fortune is given back below,
        // before the explorer is raised.
        Player().SetGold(0);
        VisitFromHome("CatalogueBtn", "catalogue_lacking");
        // Picks a row by its position, because the exhibit raised above has reached its top and
        // would not show a lack.
        game.Tap(game.Find("UI_UpgradeTreasure/Content").Child(2).Find("UpGradeBtn"));
        Look("exhibit_lacking");
        Player().SetGold(kFortune);
        VisitFromHome("FiguresBtn", "old_explorers");
        Visit("UI_Figure/btn", "old_explorer");
        Visit("UpgtadeBtn", "explorer_raised", 0.6F);
        // Goes on until the button disappears at the top level. It has no other limit, so the
        // explorer must be able to pay for every level.
        for (game.Wait(1); game.IsVisible("UpgtadeBtn"); game.Wait(1.5F)) game.Tap("UpgtadeBtn");
        Look("explorer_at_top");
        VisitFromHome("KnapsackBtn", "old_backpack");
        Visit("ExprotBtn", "backpack_consumables");
        Visit("TreasureBtn", "backpack_exhibits");
        Home();
        Panels().OpenUI("UI_MakePropEvent", {&Table<BoxConfigDatabase>().Require(5004)});
        Look("box");
        game.Tap("Accept");
        game.Wait(kTipSeconds);
    }

    void LevelUps() {
        Home();
        game.Open("UI_LvlUpGrade");
        Look("level_offer");
        Home();
        // These levels bring a visitor kind, a stand and a map.
        while (Player().AccountLvl() <= 5) {
            // Hands over exactly the influence still needed: with a maximum of 100 and 40 held, 60
            // are given. If more is held than needed, 0 is given instead of a negative amount.
            // Each pass must raise the level, or the loop would not end.
            const int missing = Table<LevelUpConfigDatabase>().Require(Player().AccountLvl()).MaxEffect -
                                static_cast<int>(Player().Influence());
            Player().playerDataAccountExp(std::max(missing, 0));
            game.Until("UI_MuseumUpgrade");
            Look(fmt::format("level_{}", Player().AccountLvl() + 1), 1.2F);
            game.Tap("UI_MuseumUpgrade/blackbg");
        }
        // The last level reached brings a map and with it a lesson, which has to be tapped away
        // before the tour goes on.
        Look("lesson_new_map");
        TapWherePointed(game);
    }

    void Offers() {
        VisitFromHome("SettingBtn", "settings");
        VisitFromHome("HireBtn", "hiring");
        VisitFromHome("SignInBtn", "new_sign_in");
        Visit("UI_SingleIn/ClaimBtn", "signed_in", 3);
        VisitFromHome("WheelBtn", "wheel");
        // Eight seconds let the wheel stop and the prize arrive before the screen is looked over.
        Visit("UI_LuckyTurntable/StartBtn", "wheel_spun", 8);
        for (const auto& [panel, name] : {std::pair{"UI_GainDiamond", "diamond_offer"},
                                          {"UI_DoubleIncome", "income_offer"},
                                          {"UI_OffLineReward", "offline_reward"},
                                          {"UI_Ceshi", "lesson_chooser"}}) {
            Home();
            game.Open(panel);
            Look(name);
        }
        Home();
        // Puts a running income bonus, the flying bonus and a tip on the main screen at once, to
        // see whether they get in each other's way.
        Player().SetDoubleIncomeTime(game.GetWorld().Now() + TimeSpan::FromSeconds(90));
        game.Find("UI_Main").FirstBelow<FlyingBonus>()->ShowUfo();
        game.Wait(2);
        TipManager::Instance().ShowMsg("当前关卡未开启!");
        Look("offers_and_tip");
        game.Wait(kTipSeconds);
        EventManager::Instance().GetRandomEventByKey(101);
        game.Until("UI_RandomEvent");
        Look("question");
        Visit("Answer1", "outcome");
        game.Tap("Accept");
        game.Wait(kTipSeconds);
    }

    // Args is qualified because the testing namespace, opened above, has an Args of its own.
    // Returning only once the loading panel is gone lets callers look at the new scene straight
    // away.
    void Travel(const std::string& scene, const ::Args& args) {
        CSceneManager::Instance().ChangeScene(scene, args);
        game.Gone("UI_Loading");
    }

    void WalkToFork() {
        const auto atFork = [this] {
            return std::ranges::any_of(game.Find("UI_Explore/Directions").Children(), &SceneObject::IsVisible);
        };
        for (int move = 0; !atFork(); ++move) {
            // Ends the walk after 200 moves instead of running forever. ASSERT_LT leaves only this
            // method, so the tour itself carries on.
            ASSERT_LT(move, 200) << "the way never forks";
            HeadForMainScreen(game);
            game.Wait(1);
        }
        Look("fork", kTipSeconds);
    }

    void Expeditions() {
        VisitFromHome("ExpeditionBtn", "old_maps");
        // Takes one member out, so that the team has a gap and the start button brings up the
        // warning that sureClose dismisses.
        Module<FigureModule>().removeConfig(2);
        Visit("Button_4", "team_with_gap");
        Visit("StartBtn", "team_incomplete");
        game.Tap("sureClose");
        Visit("configurationBtn", "team");
        Visit("UI_StartExplore/Slot1", "team_chooser");
        Home();
        for (int map = 1; map <= 4; ++map) {
            // The first map is entered from the museum. The later ones need the way back to it
            // first, because the previous map is still open.
            if (map > 1) Travel("MainScene", {"LoadingIn", Callback<>{}});
            Module<FigureModule>().MapLevel = map;
            Travel("ExploreScene", {map});
            Look(fmt::format("map_{}", map), 1);
            if (map == 3) WalkToFork();
        }
        // From here on the stops use map 4, the one the loop left open.
        Visit("MoveStepButton", "chosen_throw");
        game.Tap("DicePointGroup/CloseBtn");
        EventManager::Instance().GetPropEvent(6105);
        Look("punishment");
        game.Tap("Accept");
        EventManager::Instance().GetPropEvent(5081);
        Look("find");
        game.Tap("Accept");
        game.Wait(kTipSeconds);
        Visit("InfoButton", "expedition_details");
        game.Tap("UI_ExploreDetails/CloseButton");
        Visit("PauseButton", "expedition_paused");
        // The end panel is opened directly, with true for a lost expedition and false for a won
        // one, so neither has to be played out.
        Panels().OpenUI("UI_ExploreOver", {true});
        Look("expedition_lost");
        Visit("addPowerButton", "refill");
        // Clears what the refill left open, so that the won panel is not looked over together with
        // it.
        Panels().CloseUI(LayerMenue::UI);
        Panels().OpenUI("UI_ExploreOver", {false});
        Look("expedition_won");
        game.Tap("backButton");
        // The short wait catches the loading panel before it goes. The next line then waits until
        // the museum is back.
        Look("loading_between", 0.4F);
        game.Gone("UI_Loading");
    }

    void FirstSteps() {
        Look("splash", 1);
        // The start passes through these screens by itself, so they must be looked at in this
        // order and without delay.
        game.Until("UI_Loading");
        Look("loading_at_start", 0.3F);
        std::set<int> steps;
        FollowTutorial(game, [&](int step) {
            // A step may be reported more than once; insert tells whether it is new, so each
            // lesson is looked over a single time.
            if (steps.insert(step).second) Look(fmt::format("lesson_{}", step));
            return true;
        });
    }

    void FailedStart() {
        // Takes the item table away for the next start. It is not put back, so this has to be the
        // last stop of the tour.
        assets.files["Config/ItemConfig.csv"] = std::nullopt;
        game.Restart();
        game.Until("StartFailed");
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        Look("failed_start");
    }

    // Declared before the game, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, so the assets outlive the game.
    TestAssets assets;
    Playtest game{{.assets = &assets, .language = std::get<0>(GetParam()), .height = std::get<1>(GetParam())}};
    std::set<std::string> seen;
};

// The order matters. The lessons come first, the new museum is seen before GrowOld fills it, and
// the stands are filled and the exhibits raised only afterwards.
TEST_P(EveryScreen, LooksFinished) {
    FirstSteps();
    Museum("new_");
    Offers();
    LevelUps();
    GrowOld();
    FillStands();
    Museum("old_");
    Growth();
    Expeditions();
    FailedStart();

    // It has nothing to show.
    seen.insert("UI_ScreenBar");
    // Compares the panels seen with the layout files on disk, so a newly added layout fails here
    // until the tour stops at its panel.
    for (const auto& file : std::filesystem::directory_iterator(FolderAssets::BesideExecutable() / "layouts/UI")) {
        EXPECT_THAT(seen, Contains(file.path().stem().string())) << "the tour leaves out a panel";
    }
}

// Three languages at the lowest and the highest screen make six full tours.
INSTANTIATE_TEST_SUITE_P(On, EveryScreen,
                         Combine(Values("zh_CN", "zh_TW", "en_US"),
                                 Values(World::kMinScreenHeight, World::kMaxScreenHeight)),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
