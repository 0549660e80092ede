/*
 * Plays the museum scene as a running game. Tests change the stores or tap on the screen, then
 * look at which scene objects are visible, how they are drawn and which panels opened. Changes
 * that the scene picks up while running need a Step() or Wait() before they are checked, and
 * Restart() shows what was saved. Panels that a test needs are replaced by blank ones through
 * Blank() before they are opened.
 */
#include "config/MuseumTables.h"
#include "config/TreasureTables.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/layout/ComponentCatalog.h"
#include "museum/halls/BuildingManager.h"
#include "museum/halls/SceneClick.h"
#include "museum/scene/InputManager.h"
#include "museum/visitors/VisitSpotCom.h"
#include "support/GameTest.h"

/// A blocking panel with nothing on it, which notes what the scene tells it.
class BlankPanel final : public UIBase {
public:
    void Init() override { SetLayer(LayerMenue::Ceshi); }
    EventTable CtorEvent() override {
        // An event without an argument leaves the flag as it was.
        return {{GameEvent::REFRESH_MAIN_REDPOINT, [this](const Args& args) { redDot = args.AtOr(0, redDot); }}};
    }

    bool redDot = false;
};

namespace {

class Halls : public GameTest {
protected:
    static SceneObject& Scene(std::string_view path) { return World::Current().Find("Map").Find(path); }
    static BuildingManager& Stands() { return BuildingManager::Instance(); }
    static ExhibitionManager& Exhibition() { return ExhibitionManager::Instance(); }
    static Vec2 OnScreen(const SceneObject& object) { return Camera::Main().WorldToScreen(object.Position()); }

    // Does nothing when the level is already reached. LevelUp() has to raise the level, or the
    // loop would not end.
    static void EquipUpTo(int level) {
        while (Player().GetEquipmentLevel() < level) Exhibition().LevelUp();
    }

    /// Has a blank panel open under each of these names.
    void Blank(std::initializer_list<std::string> names) {
        ComponentCatalog::Instance().Add<BlankPanel>();
        for (const std::string& name : names)
            assets.files["layouts/UI/" + name + ".xml"] = R"(<Panel component="BlankPanel"/>)";
    }

    void TapAt(std::string_view path) {
        const Vec2 point = OnScreen(Scene(path));
        // The camera counts y from the bottom and a tap counts it from the top, so on a screen
        // 1000 high a point at 300 is tapped at 700.
        game.Tap(Vec2{point.x, game.GetWorld().ScreenSize().y - point.y});
    }

    // The exhibit needs both a treasure record and an upgrade row, since both pointers are
    // dereferenced. The 7 and 8 are handed on to the success panel, where a test can find them
    // again.
    static void Place(int stand, int exhibit) {
        Stands().AddBuildingToStand(stand, *Treasures().GetTreasureDataByID(exhibit),
                                    *Treasures().GetUpGradeTreasureData(exhibit), 7, 8);
    }
};

TEST_F(Halls, APlacedExhibitReplacesTheOneBeforeAndIsThereAfterARestart) {
    Blank({"UI_BuildSuccess"});
    EXPECT_FALSE(Scene("Pos_1002/building").IsVisible());
    EXPECT_TRUE(Scene("Pos_1002/Lock").IsVisible());
    // The argument is a museum level and not a stand: 3 opens stand 2 and leaves stand 3 locked.
    Treasures().UnlickTable(3);
    EXPECT_FALSE(Scene("Pos_1002/Lock").IsVisible());
    EXPECT_TRUE(Scene("Pos_1003/Lock").IsVisible());

    Treasures().UnLockTreasureToStoreData(99002);
    Place(2, 99001);
    Place(2, 99002);
    const Args& card = Panels().GetResUI("UI_BuildSuccess")->param;
    EXPECT_EQ(card.At<TreasureData*>(0)->ID, 99002);
    EXPECT_EQ(card.At<const TreasureUpGradeConfigData*>(1)->ID, 99002);
    EXPECT_EQ(std::pair(card.At<int>(2), card.At<int>(3)), std::pair(7, 8));

    Restart();
    // Replacing the first exhibit sets its state back to 0, so only the second one counts as
    // placed.
    EXPECT_EQ(Treasures().GetTreasureDataByID(99001)->TreasureState, 0);
    EXPECT_EQ(Treasures().GetTreasureDataByID(99002)->TreasureState, 1);
    const SceneObject& picture = Scene("Pos_1002/building");
    EXPECT_TRUE(picture.IsVisible());
    EXPECT_EQ(picture.Get<Picture>().sprite, game.GetWorld().FindSprite("Exhibit_99002"));
    EXPECT_EQ(picture.Scale(), Vec3(-1, 1, 1));
    EXPECT_FALSE(Scene("Pos_1002/Lock").IsVisible());
}

TEST_F(Halls, BuildModeIsPointedAtTheFirstEmptyStandWhileSomethingSuitsIt) {
    Blank({"UI_BuildSuccess"});
    // The result is an offset from the point (375, 667), the middle of a 750 by 1334 screen, and
    // not a screen position.
    EXPECT_EQ(Vec2{Stands().IsShowNoneTable()}, OnScreen(Scene("Pos_1001/Pointer")) - Vec2(375, 667));
    EXPECT_TRUE(Stands().IsCanFangZhiTreasure());
    // Bound to stand 2, which is still locked, the exhibit no longer suits the empty stand 1.
    Treasures().GetTreasureDataByID(99001)->ShowTableID = 2;
    EXPECT_FALSE(Stands().IsCanFangZhiTreasure());

    Place(1, 99001);
    // With no open stand left empty, the offset is zero and no stand is chosen.
    EXPECT_EQ(Stands().IsShowNoneTable(), Vec3{0});
    EXPECT_EQ(Stands().standid, 0);

    const int mask = Scene("Maskbg").Get<Picture>().order;
    // A higher order is drawn in front, so false lifts the open stand over the mask and leaves the
    // lock behind it. True brings the plinth of the locked stand 2 in front.
    Stands().IsLockTable(false);
    EXPECT_GT(Scene("Pos_1001/Plinth").Get<Picture>().order, mask);
    EXPECT_LT(Scene("Pos_1002/Lock").Get<Picture>().order, mask);
    Stands().IsLockTable(true);
    EXPECT_GT(Scene("Pos_1002/Plinth").Get<Picture>().order, mask);
}

TEST_F(Halls, OnlyOpenStandsTakeTapsAndOnlyInBuildMode) {
    Blank({"Blocker", "UI_ChangeBuilinding"});
    // Once the panel is open, later calls would find it too, so the tap that succeeds has to come
    // last.
    const auto opensPanel = [&](std::string_view stand) {
        TapAt(stand);
        return Panels().GetResUI("UI_ChangeBuilinding") != nullptr;
    };
    Treasures().CanOnClickExpend = true;
    // The flag alone is not enough: the same tap succeeds at the end, when the Blocker panel is
    // open as well.
    EXPECT_FALSE(opensPanel("Pos_1001"));
    Panels().OpenUI("Blocker");
    EXPECT_FALSE(opensPanel("Pos_1002"));
    Treasures().CanOnClickExpend = false;
    EXPECT_FALSE(opensPanel("Pos_1001"));
    Treasures().CanOnClickExpend = true;
    ASSERT_TRUE(opensPanel("Pos_1001"));
    EXPECT_EQ(Panels().GetResUI("UI_ChangeBuilinding")->param.At<ShowTableData*>(0)->ID, 1);
}

TEST_F(Halls, EquipmentOpensAHallAndItsSpotForGood) {
    // Gives the furniture of hall 1002, its building works and its eighth visiting spot. The works
    // are visible until the hall opens, so the first two values swap.
    const auto look = [] {
        return std::tuple(Scene("pos_1002/Stand").IsVisible(), Scene("DinosaurWorks").IsVisible(),
                          Scene("spot_1002_8").Get<VisitSpotCom>().IsUnLock);
    };
    EquipUpTo(6);
    game.Step();
    EXPECT_TRUE(Scene("pos_1001/Stand").IsVisible());
    EXPECT_EQ(look(), std::tuple(false, true, false));

    const int spots = GameManager::Instance().GetFreeVisitComCout();
    // Level 7 is the one that opens hall 1002, and it adds exactly one free spot.
    EXPECT_EQ(Exhibition().LevelUp(), 7);
    game.Step();
    EXPECT_EQ(look(), std::tuple(true, false, true));
    EXPECT_EQ(GameManager::Instance().GetFreeVisitComCout(), spots + 1);
    Restart();
    EXPECT_EQ(look(), std::tuple(true, false, true));

    // An exhibit opens a hall too, though it brings no furniture.
    EXPECT_TRUE(Scene("NileWorks").IsVisible());
    Player().UnlockTable(3);
    game.Step();
    EXPECT_FALSE(Scene("NileWorks").IsVisible());
    EXPECT_FALSE(Scene("pos_1003/Stand").IsVisible());
}

TEST_F(Halls, ClickStarsBeginAtLevelFifteenComeOnceAndHurryNobody) {
    EquipUpTo(14);
    auto& fountain = Scene("penquan_anim").Get<SceneClick>();
    const auto& hidden = Scene("Level2_1/kl_anim").Get<SceneClick>();
    // Waits a second at a time and stops at the first star, so a later call with a star still
    // there returns at once.
    const auto showsStarWithin = [&](int seconds) {
        for (int second = 0; second < seconds && !fountain.IsEffectExsit(); ++second) game.Wait(1);
        return fountain.IsEffectExsit();
    };
    EXPECT_FALSE(showsStarWithin(600));

    // This object has not started yet, so its star must be shown without relying on anything that
    // is set up at its start.
    ASSERT_FALSE(hidden.HasStarted());
    EquipUpTo(15);
    EXPECT_TRUE(hidden.IsEffectExsit());
    EXPECT_TRUE(Scene("Nest/clickstar").IsVisible());
    EXPECT_TRUE(Player().IsUnlockClickEffect());
    EXPECT_TRUE(Scene("spot_1002_7").Get<VisitSpotCom>().IsUnLock);
    // The first star keeps the player waiting for more than 34 seconds after level 15.
    EXPECT_FALSE(showsStarWithin(34));
    ASSERT_TRUE(showsStarWithin(1200));

    Panels().CloseAllUI();
    const auto hurries = [&](std::string_view path) {
        TapAt(path);
        game.Step();
        return InputManager::Instance().TotalScale() > 1;
    };
    // This tap takes the star, and a tap that does so leaves the visitors' speed alone.
    EXPECT_FALSE(hurries("penquan_anim"));
    EXPECT_FALSE(hurries("Pos_1001")) << "a second tap within the second";
    game.Wait(15);
    // The star is gone, so the same fountain now speeds up the game like an ordinary tap.
    EXPECT_TRUE(hurries("penquan_anim"));
    EXPECT_FALSE(showsStarWithin(600));
}

TEST_F(Halls, ABoughtDecorationAppearsInSmokeWhenItsPanelCloses) {
    const auto puffs = [] {
        return std::ranges::count(World::Current().ActiveScene().Children(), "YanwuAni", &SceneObject::name);
    };
    Player().SetAdditionalPriceLevel();
    // 3 is the line of the additional price, raised just above. The sign only notes the purchase,
    // and the decoration stays hidden until CheckCultivateShow().
    Exhibition().AddCultivateSign(3);
    EXPECT_FALSE(Scene("dengzi").IsVisible());
    Exhibition().CheckCultivateShow();
    // The second call must add no smoke: the count below allows one puff for each child of the
    // decoration.
    Exhibition().CheckCultivateShow();
    EXPECT_TRUE(Scene("dengzi").IsVisible());
    EXPECT_EQ(puffs(), Scene("dengzi").ChildCount());
    game.Wait(3);
    EXPECT_EQ(puffs(), 0);

    // After a restart the bought level alone decides what is visible, so the decoration that was
    // not bought stays hidden.
    Restart();
    EXPECT_TRUE(Scene("dengzi").IsVisible());
    EXPECT_FALSE(Scene("penzai").IsVisible());
}

TEST_F(Halls, TheImprovementDotShowsWhenTheCheapestLineIsAffordable) {
    Blank({"Listener"});
    // The panel must be open before the diamonds change, as it learns of the dot only through the
    // event.
    const auto& panel = dynamic_cast<BlankPanel&>(Panels().OpenUI("Listener"));
    Player().SetDiamond(10);
    EXPECT_TRUE(panel.redDot);
    // The cheapest line costs 10 diamonds, so 9 must clear the dot again.
    Player().SetDiamond(9);
    EXPECT_FALSE(panel.redDot);
}

TEST_F(Halls, TheViewStaysEquallyWideWhenTheWindowChangesShape) {
    const float before = OnScreen(Scene("Pos_1004")).x;
    game.GetWorld().SetScreenHeight(World::kMaxScreenHeight);
    // The camera adapts to the new height during a step. The horizontal place may then differ by
    // no more than a hundredth of a pixel.
    game.Step();
    EXPECT_NEAR(OnScreen(Scene("Pos_1004")).x, before, 0.01F);
}

}  // namespace
