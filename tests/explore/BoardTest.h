#pragma once

#include <algorithm>

#include "config/ExpeditionTables.h"
#include "engine/animation/Tweens.h"
#include "engine/fog/FogOfWar.h"
#include "engine/scene/Routines.h"
#include "engine/ui/controls/Button.h"
#include "explore/board/GridItem.h"
#include "explore/board/MapBehaviour.h"
#include "explore/board/MapManager.h"
#include "explore/board/MapModule.h"
#include "explore/pawn/ExploreMovePlayer.h"
#include "framework/scenes/CSceneManager.h"
#include "museum/figures/FigureModule.h"
#include "support/GameTest.h"

/// A game that goes straight to a board, past the team's preparation.
class BoardTest : public GameTest {
protected:
    explicit BoardTest(PlaytestOptions options = {}) : GameTest(std::move(options)) {}

    static constexpr float kStepSeconds = 0.8F;
    /// Lets a delay that ends on a frame's edge run.
    static constexpr float kMoment = 0.1F;

    void SetOff(int map, int power = 100) {
        Module<FigureModule>().SetHp(power);
        CSceneManager::Instance().ChangeScene("ExploreScene", {map});
        game.Gone("UI_Loading");
    }

    /// Leaves only one map, with a board of these rows, separated by "/", and these pairs of point key and count.
    void UseBoard(std::string rows, const std::string& points = "") {
        std::ranges::replace(rows, '/', '\n');
        assets.files["boards/Trial.txt"] = "theme desert\n" + rows;
        assets.files["Config/MapControlConfig.csv"] =
            "-\r\n-\r\nKey,Name,Layouts,Produce,Fight,Eyes,MaoPoint\r\n1,Trial,Trial,3001,1,1," + points + "\r\n";
        ConfigDataManager::Instance().RegisterDataType(Reloaded());
    }

    void SetOffOn(std::string rows, const std::string& points = "", int power = 100) {
        UseBoard(std::move(rows), points);
        SetOff(1, power);
    }

    static MapBehaviour& Board() { return MapManager::Instance().Board(); }
    static GridItem& Cell(int x, int y = 0) {
        return *Board().SearchGridItemByID(Board().SearchGridByXY(x, y)->gridID);
    }
    static GridPoint PawnCell() { return Board().Player().gridData->Point(); }
    static float Power() { return Module<MapModule>().CurrentPowerNumber; }
    static void PutPoint(int x, int key) { Cell(x).SetGridTriggerBox(MapManager::Instance().GetMapPointTrigger(key)); }

    static bool IsClear(int x) {
        return Board().Object().Get<FogOfWar>().ThicknessAt(Cell(x).Object().Position()) == 0;
    }

    bool DieWorks() const { return game.Find("ShaiziButton").Get<Button>().IsInteractable(); }
    std::vector<SceneObject*> Arrows() const {
        std::vector<SceneObject*> arrows = game.Find("UI_Explore/Directions").Children();
        std::erase_if(arrows, [](const SceneObject* arrow) { return !arrow->IsActive(); });
        return arrows;
    }

    /// Runs until the game wants something of the player, and fails if it never does.
    void AwaitPlayer() {
        for (int frame = 0; !DieWorks() && Arrows().empty() && !Panels().IsAllUIOpen(); ++frame) {
            if (frame > 20 * Playtest::kFramesPerSecond) throw std::runtime_error("the die stays disabled");
            game.Step();
        }
    }

    void Walk(int steps) {
        MapManager::Instance().StartMove(steps);
        AwaitPlayer();
    }

    /// Closes whatever covers the board, without answering it.
    void Dismiss() {
        for (LayerMenue layer : {LayerMenue::EVENT, LayerMenue::UI}) Panels().CloseUI(layer);
        game.Step();
    }

    /// The numbers of objects, tweens and routines.
    using Alive = std::array<int, 3>;
    Alive CountAlive() const {
        return {game.GetWorld().CountObjects(), Tweens::Instance().Count(), Routines::Instance().Count()};
    }

    /// `trip` goes there and back, and returns what it counted on arriving.
    static void ExpectTwentyLeaveNoMoreThanOne(const std::function<Alive()>& trip) {
        trip();
        const Alive afterOne = trip();
        for (int i = 2; i < 20; ++i) trip();
        EXPECT_THAT(trip(), testing::Pointwise(testing::Le(), afterOne));
    }

private:
    std::unique_ptr<IDatabase> Reloaded() const {
        auto table = std::make_unique<MapControlConfigDatabase>();
        table->Load(assets);
        return table;
    }
};
