/*
 * Checks a grid that lays out item slots from a data list and reports selection, presses and drops
 * to handlers. The fixture builds the grid from a layout, the tests feed it rows, and pointer
 * actions or direct calls then make it speak. Handlers write short words into a shared log, which
 * Heard() returns and starts afresh, so one string checks both which handlers ran and in what
 * order.
 */
#include "engine/scene/layout/ComponentCatalog.h"
#include "framework/widgets/UIItemDragSlot.h"
#include "framework/widgets/UIItemGrid.h"
#include "framework/widgets/UUIEventListener.h"
#include "support/PointerTest.h"

namespace {

struct Row : UIItemData {
    explicit Row(int number) : number(number) {}
    int number;
};

/// Slots of 100 x 90, two to a row, in a box of 300 whose top left is the screen's middle.
class ItemGrid : public PointerTest {
protected:
    UIItemGrid& MakeGrid(const std::string& gridAttributes = "") {
        ComponentCatalog::Instance().Add<UIItemGrid, UIItemDragSlot, UUIEventListener>();
        // The grid centres its two columns: 300 - 2 * 100 leaves 50 on either side. Slot 0
        // therefore spans x 50 to 150 and slot 1 spans 150 to 250, which is what the pointer
        // positions in the tests rely on.
        SceneObject& panel = Show(R"(<Object w='300' h='300' pivot='top-left'>
            <UIItemGrid anchor='top-left' pivot='top-left' w='300' maxPerLine='2' m_template='@Slot' )" +
                                  gridAttributes + R"(>
                <UIItemDragSlot name='Slot' component='UUIEventListener Opacity' anchor='top-left' pivot='top-left'
                    w='100' h='90' m_SelectOnObj='@On' onClick='OnClickItem' onDown='OnPressDownItem' onUp='OnPressUpItem'>
                    <Object name='On'/>
                </UIItemDragSlot>
            </UIItemGrid><Object name='Mover'/></Object>)");
        return panel.Find<UIItemGrid>("UIItemGrid");
    }

    static UIItemGrid::DataList Rows(int count) {
        UIItemGrid::DataList rows;
        // The number carries the size of its batch, so row 1 of three is 31 and row 1 of two is
        // 21; a slot that kept old data would show it.
        for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<Row>(count * 10 + i));
        return rows;
    }

    auto NoteSlots(std::string word) {
        // Takes handlers of any number of slots and appends the index of each, or "-" for null, so
        // a first selection of slot 4 reads "change4-".
        return [this, word](auto*... slots) { Note((word + ... + (slots ? std::to_string(slots->nIndex) : "-")))(); };
    }
};

TEST_F(ItemGrid, LaysOutRowsAndReusesItsSlots) {
    UIItemGrid& grid = MakeGrid();
    SceneObject& object = grid.Object();
    EXPECT_EQ(object.LocalPosition().x, 50);
    EXPECT_FALSE(object.Child(0).IsActive()) << "the template hides until there is data";

    grid.SetDataProvider(Rows(3));
    EXPECT_EQ(object.Size(), Vec2(200, 180));
    EXPECT_EQ(object.Find("Slot(1)").LocalPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(object.Find("Slot(2)").LocalPosition(), Vec3(0, -90, 0));

    grid.SetDataProvider(Rows(2));
    EXPECT_EQ(object.Size(), Vec2(200, 90));
    EXPECT_FALSE(object.Child(2).IsActive());

    grid.SetDataProvider(Rows(3));
    world.Step();
    // The template itself serves as the first slot, and the third one, hidden while there were two
    // rows, is taken up again instead of being copied anew.
    EXPECT_EQ(object.ChildCount(), 3);
    EXPECT_TRUE(object.Child(2).IsActive());
    EXPECT_EQ(grid.getGridAllSlot()[1]->GetItemData<Row>()->number, 31);

    grid.SetDataProvider({});
    EXPECT_EQ(object.Size().y, 0);
    EXPECT_FALSE(object.Child(0).IsActive());
}

TEST_F(ItemGrid, SelectionTellsItsHandlersAndLastsAcrossRefreshesWhenAsked) {
    UIItemGrid& grid = MakeGrid("mAutoSelect='true'");
    grid._OnSelectChange.Set(NoteSlots("change"));
    grid._OnSelect.Set(NoteSlots("select"));
    grid.SetDataProvider(Rows(5));
    grid.SelectItemSlot(4);
    grid.SelectItemSlot(4);
    // The change handler gets the new slot before the old one and runs before the select handler,
    // even when the same slot is selected again.
    EXPECT_EQ(Heard(), "change4- select4 change44 select4");

    grid.SetDataProvider(Rows(3));
    grid.SelectItemSlot(4);
    // Slot 4 is gone with three rows, so the refresh and the call together select the last slot,
    // 2, once, with 4 as the old one.
    EXPECT_EQ(Heard(), "change24 select2");
    EXPECT_TRUE(grid.Object().Find("Slot(2)/On").IsActive());
    EXPECT_FALSE(grid.Object().Find("Slot(4)/On").IsActive());

    grid.SetAutoSelect(false);
    Tap({200, -40});
    grid.SetDataProvider(Rows(3));
    // The tap lands on slot 1. The refresh after it adds nothing to the log now that automatic
    // selection is off.
    EXPECT_EQ(Heard(), "change11 select1");
}

TEST_F(ItemGrid, ADraggedSlotReportsWhereItIsDropped) {
    UIItemGrid& grid = MakeGrid("mRtMover='@Mover'");
    grid._OnPressDown.Set(NoteSlots("down"));
    grid._OnPressUp.Set(NoteSlots("up"));
    grid._OnReleaseOut.Set(Note("out"));
    grid.SetDataProvider(Rows(3));

    Press({60, -10});
    // A press puts the mover on the centre of slot 0, (50 + 50, -45), not under the pointer; it
    // follows the pointer from the first move on.
    EXPECT_EQ(Vec2(grid.mRtMover->Position()), OnScreen({100, -45}));
    MoveTo({200, -40});
    EXPECT_EQ(Vec2(grid.mRtMover->Position()), OnScreen({200, -40}));
    Release({200, -40});
    // The slot under the release comes first and the pressed one second. A release beyond the
    // slots calls the other handler instead.
    EXPECT_EQ(Heard(), "down0 up10");
    EXPECT_FALSE(grid.mRtMover->IsActive());

    Pull({60, -10}, {-200, 0});
    Release({-200, 0});
    EXPECT_EQ(Heard(), "down0 out");
}

TEST_F(ItemGrid, ASlotStillTakesTapsAfterADragWithoutAMover) {
    UIItemGrid& grid = MakeGrid();
    grid._OnSelect.Set(NoteSlots("select"));
    grid.SetDataProvider(Rows(1));
    // This drag leaves the slots with no mover set; the tap after it must still count as a click.
    Pull({60, -10}, {-200, 0});
    Release({-200, 0});
    Tap({60, -10});
    EXPECT_EQ(Heard(), "select0");
}

}  // namespace
