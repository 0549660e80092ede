/*
 * Brings up one panel after another, by a direct call or by a tap on a button, and reports the
 * costliest frame of each first opening. Tour runs the opening action inside a timed frame, draws
 * until the panel rests and fails if it is not visible then. The order of the steps matters: many
 * taps need a button of the panel that the step before opened, and the expedition starts from the
 * main screen to which the museum's part returns.
 */
#include "PanelTour.h"

#include <algorithm>
#include <functional>
#include <set>

#include "Figures.h"
#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/core/Error.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/services/CpuTime.h"
#include "framework/ui/UIManager.h"
#include "museum/events/EventManager.h"
#include "museum/halls/BuildingItem.h"
#include "museum/halls/BuildingManager.h"
#include "playtest/Playtest.h"

namespace {

constexpr int kFramesToRest = 15;
/// Unlike those of the museum, it is asked at once.
constexpr int kExpeditionQuestion = 501;

class Tour {
public:
    explicit Tour(Playtest& game) : game(game) {}

    /// `open` runs as part of the first frame.
    void Open(const std::string& panel, const std::function<void()>& open) {
        // The opening frame is one of the fifteen, so the loop adds fourteen.
        double costliest = DrawFrame(open);
        for (int frame = 1; frame < kFramesToRest; ++frame) costliest = std::max(costliest, DrawFrame());
        if (!game.IsVisible(panel)) Fail("{} did not open", panel);
        // Some panels come up again on the way to others, such as UI_StartExplore during the
        // expedition. Those openings are checked but not reported.
        if (seen.insert(panel).second) Figures::Report(panel, costliest);
    }

    void Open(const std::string& panel, const Args& args = {}) {
        Open(panel, [&] { UIManager::Instance().OpenUI(panel, args); });
    }

    void Tap(const std::string& panel, std::string_view button) { Tap(panel, game.Find(button)); }

    // The press is posted before the timing and the release inside the first timed frame, with no
    // frame between them. What the release sets off is thus part of the panel's cost.
    void Tap(const std::string& panel, SceneObject& button) {
        const Vec2 point = Screen::Flip(Screen::TapPointOf(button));
        Input& input = game.GetWorld().GetInput();
        input.Post({InputEvent::Kind::Press, point});
        Open(panel, [&] { input.Post({InputEvent::Kind::Release, point}); });
    }

    void CloseAll() {
        UIManager::Instance().CloseAllUIInGuide();
        // This frame takes in the closing, so that it does not count towards the next panel.
        DrawFrame();
    }

    // Draws frames without reporting them until the panel is visible, or gone if `visible` is
    // false. The patience is counted in frames, not by the clock.
    void DrawUntil(std::string_view path, bool visible = true) {
        for (int frame = 0; game.IsVisible(path) != visible; ++frame) {
            if (frame > Playtest::kPatienceSeconds * Playtest::kFramesPerSecond) Fail("waited in vain for {}", path);
            DrawFrame();
        }
    }

private:
    // Returns the main thread's milliseconds for one frame without the time for writing files. The
    // events are cleared before `first` runs, so an event that `first` asks for is still there for
    // this frame's step.
    double DrawFrame(const std::function<void()>& first = nullptr) {
        // No chance event may get in the way.
        EventManager::Instance().ClearEventData();
        const double start = CpuTime::OfThread() - CpuTime::OfFileWrites();
        if (first) first();
        game.Step();
        game.GetRenderer().Present(game.GetWorld().Draw());
        return (CpuTime::OfThread() - CpuTime::OfFileWrites() - start) * 1000;
    }

    Playtest& game;
    std::set<std::string> seen;
};

// The panels in the list are opened by name and closed at once. The later ones follow the player's
// way through the buttons.
void TourMuseum(Tour& tour) {
    for (const char* panel : {"UI_Task", "UI_Achieve", "UI_SingleIn", "UI_Setting", "UI_LuckyTurntable", "UI_HireGuest",
                              "UI_Cultivate", "UI_KnapsackProp", "UI_LvlUpGrade", "UI_GainDiamond", "UI_DoubleIncome",
                              "UI_OffLineReward", "UI_MuseumUpgrade"}) {
        tour.Open(panel);
        tour.CloseAll();
    }
    tour.Tap("UI_UpgradeTreasure", "CatalogueBtn");
    tour.Tap("UI_UpgradeMaterials", "UI_UpgradeTreasure/UpGradeBtn");
    tour.CloseAll();
    tour.Tap("UI_Figure", "FiguresBtn");
    tour.Tap("UI_Upgrade", "UI_Figure/btn");
    tour.CloseAll();
    tour.Open("UI_RandomEvent", [] { EventManager::Instance().GetRandomEventByKey(kExpeditionQuestion); });
    tour.Tap("UI_RandomWaJueEvent", "Answer1");
    tour.CloseAll();
    tour.Open("UI_MakePropEvent", Args{Table<BoxConfigDatabase>().FindAll().front()});
    tour.CloseAll();
    tour.Tap("UI_Building", "BuildBtn");
    // Needs at least one building, as `at` throws on an empty list.
    tour.Tap("UI_ChangeBuilinding", BuildingManager::Instance().GetBuildingList().at(0)->Object().Find("TapArea"));
    tour.Tap("UI_BuildSuccess", "UI_ChangeBuilinding/ChangeBtn");
    tour.Tap("UI_Building", "UI_BuildSuccess/Mask");
    tour.Tap("UI_Main", "UI_Building/BackButton");
}

void TourExpedition(Tour& tour) {
    tour.Tap("UI_LevelMapSelects", "ExpeditionBtn");
    tour.Tap("UI_StartExplore", "Button_1");
    tour.Tap("UI_FigureConfig", "Slot1");
    tour.Tap("UI_StartExplore", "UI_FigureConfig/CloseBtn");
    tour.Tap("UI_StartExplore", "configurationBtn");
    tour.Tap("UI_Loading", "StartBtn");
    // The board's buttons can be tapped only once the loading panel has gone.
    tour.DrawUntil("UI_Loading", false);
    tour.Tap("UI_ExploreDetails", "InfoButton");
    tour.CloseAll();
    tour.Open("UI_ExploreOver", Args{true});
}

}  // namespace

void TourPanels(Playtest& game) {
    // One Tour serves both parts, so a panel seen in the museum is not reported again on the
    // expedition.
    Tour tour(game);
    TourMuseum(tour);
    TourExpedition(tour);
}
