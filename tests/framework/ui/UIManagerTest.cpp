/*
 * Checks how panels open, cover each other, step back and close on their layers, and which of them
 * events reach. The panels write what happens to them into one shared string, where the manager's
 * hook before closing also writes, so a single comparison checks the order of everything. Objects
 * leave only at the end of a frame, which is why many checks follow a step.
 */
#include "app/Components.h"
#include "engine/ui/Text.h"
#include "framework/ui/TipManager.h"
#include "framework/ui/UIManager.h"
#include "support/TestWorld.h"

/// Notes what happens to it, and takes its layer from its first argument.
struct NotePanel : UIBase {
    void Init() override { SetLayer(param.AtOr(0, LayerMenue::UI)); }
    void Enter() override { *notes += Name() + " enters, "; }
    EventTable CtorEvent() override {
        return {{GameEvent::UPDATE_POWER, [this](const Args& args) {
                     *notes += Name() + " hears, ";
                     // Closes a layer while the event is still being sent, so a panel later in
                     // line can be gone before its turn.
                     if (const auto* layer = args.TryAt<LayerMenue>(0)) UIManager::Instance().CloseUI(*layer);
                 }}};
    }

    inline static PerWorld<std::string> notes{""};
};

class PanelManager : public testing::Test {
protected:
    PanelManager() {
        ComponentCatalog::Instance().Add<NotePanel>();
        RegisterFrameworkComponents(ComponentCatalog::Instance());
        for (const std::string name : {"A", "B", "C"})
            world.assets.files["layouts/UI/" + name + ".xml"] = "<Panel component='NotePanel'/>";
        // Runs while the closing panel still counts, so closing the last one notes 1.
        panels.beforeClose = [this] {
            *NotePanel::notes += "chance with " + std::to_string(panels.CountPanelObjects()) + ", ";
        };
    }

    // Empties the notes as it returns them.
    static std::string Notes() { return std::exchange(*NotePanel::notes, ""); }

    TestWorld world;
    UIManager& panels = UIManager::Instance();
};

TEST_F(PanelManager, SteppingBackReentersTheCoveredPanelAndOnlyClosingTakesTheChance) {
    const Ref<UIBase> a = panels.OpenUI("A");
    const Ref<UIBase> b = panels.OpenUI("B");
    // B is already on top, so it is entered again instead of being made a second time.
    panels.OpenUI("B");
    EXPECT_FALSE(a->IsShown());
    EXPECT_EQ(panels.CountPanelObjects(), 2);
    b->BackToUI();
    world.Step();
    EXPECT_FALSE(b);
    EXPECT_TRUE(a->IsShown());
    // Nothing lies under A, so this step back closes the layer, and only now does the hook run.
    a->BackToUI();
    EXPECT_EQ(Notes(), "A enters, B enters, B enters, A enters, chance with 1, ");
    EXPECT_EQ(panels.CountPanelObjects(), 1) << "until the end of the frame";
}

TEST_F(PanelManager, APanelLeftBehindIsReusedButNotCountedAndNeitherIsTheTipPanel) {
    UIBase& a = panels.OpenUI("A");
    panels.OpenUI("B");
    // Takes B away and leaves A, which B had covered, hidden but alive. A no longer counts as
    // open, yet opening it later returns the same object.
    panels.CloseUI(LayerMenue::UI);
    TipManager::Instance().ShowMsg("hello");
    world.Step();
    EXPECT_EQ(panels.GetResUI("A"), nullptr);
    EXPECT_EQ(panels.CountPanelObjects(), 0);
    EXPECT_TRUE(panels.canSceneClick());
    EXPECT_EQ(&panels.OpenUI("A"), &a);
    EXPECT_TRUE(panels.IsAllUIOpen());
}

TEST_F(PanelManager, TheBusReachesHiddenPanelsButNotCoveredOrJustClosedOnes) {
    panels.OpenUI("A");
    panels.OpenUI("C", {LayerMenue::EVENT});
    panels.OpenUI("B");
    panels.HideUI("B");
    Notes();
    panels.SendUIEvent(GameEvent::UPDATE_POWER);
    // B hears although it is hidden; A is silent because B covers it on the same layer.
    EXPECT_EQ(Notes(), "B hears, C hears, ");
    panels.SendUIEvent(GameEvent::UPDATE_POWER, {LayerMenue::EVENT});
    // B hears first and closes the layer of C, which therefore misses the event.
    EXPECT_EQ(Notes(), "B hears, chance with 3, ");
}

TEST_F(PanelManager, SteppingBackToAPanelThatIsGoneClosesTheLayer) {
    panels.OpenUI("A");
    panels.OpenUI("B");
    panels.OpenUI("A");  // A now covers B, which covers A
    // Leads back to B. B's own way back is an A that no longer exists, so the next step back
    // closes the layer.
    panels.BackUI(LayerMenue::UI);
    world.Step();
    ASSERT_EQ(panels.GetResUI("B"), panels.GetUI("B"));
    Notes();
    panels.BackUI(LayerMenue::UI);
    world.Step();
    EXPECT_EQ(Notes(), "chance with 1, ") << "B is closed, and the A that it covered is not entered again";
    EXPECT_EQ(panels.Object().ChildCount(), 0);
}

TEST_F(PanelManager, APanelThatCannotBeMadeLeavesNothingBehind) {
    world.assets.files["layouts/UI/D.xml"] = "<Panel/>";
    // A layout that names no component is looked up by the panel's name.
    EXPECT_FAILS_WITH(panels.OpenUI("D"), "unknown component D");
    EXPECT_FAILS_WITH(panels.OpenUI("E"), "no template UI/E");
    EXPECT_EQ(panels.Object().ChildCount(), 0);
}

TEST_F(PanelManager, FiveTipsShowAtOnceOutliveASceneChangeAndAreReused) {
    // Joins only the running texts, as spent tips stay in the panel for reuse.
    const auto shown = [this] {
        std::string texts;
        for (const Text* text : panels.Object().AllBelow<Text>()) texts += text->IsRunning() ? text->GetText() : "";
        return texts;
    };
    // One more than fit at once: the sixth is dropped, not queued, as it doesn't appear later
    // either.
    for (const char* tip : {"1", "2", "3", "4", "5", "6"}) TipManager::Instance().ShowMsg(tip);
    panels.CloseAllUI();
    world.Wait(1);
    EXPECT_EQ(shown(), "12345");
    world.Wait(0.6F);
    TipManager::Instance().ShowMsg("7");
    world.Step();
    EXPECT_EQ(shown(), "7");
    EXPECT_EQ(panels.GetUI("UI_TipMsg")->Object().ChildCount(), 5);
}
