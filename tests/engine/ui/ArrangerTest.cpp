/*
 * Checks the exact edges that stacks and grids give to their children, first as shown and then
 * after a child or a size has changed. Edges measures from the middle of the screen, so a panel
 * shown without an offset has its centre at 0 and the expected numbers can be worked out from the
 * attributes alone.
 */
#include "engine/ui/arrange/Arranger.h"
#include "support/PointerTest.h"

namespace {

class Arranging : public PointerTest {
protected:
    /// Left, bottom, right and top, from the screen's middle.
    std::vector<float> Edges(std::string_view name) {
        const Rect rect = world->Find(name).WorldRect();
        const Vec2 min = rect.min - OnScreen({0, 0});
        const Vec2 max = rect.max - OnScreen({0, 0});
        return {min.x, min.y, max.x, max.y};
    }
};

using Sides = std::vector<float>;

TEST_F(Arranging, AStackSkipsHiddenChildrenAndFollowsItsOwnSize) {
    SceneObject& panel = Show(R"(<Stack w='200' h='400' spacing='10' padding='4 20 0 0' align='top-left'>
        <Object name='A' w='50' h='30' pivot='bottom-right'/>
        <Object name='Hidden' w='50' h='500' active='false'/>
        <Object name='B' anchor='fill-x' h='40'/></Stack>)");
    // The stack's top is at 200, and 20 of padding puts A's upper edge at 180. Its left edge is
    // -100 + 4, whatever its pivot. After 10 of spacing B starts at 140, so the hidden child takes
    // up neither height nor spacing.
    EXPECT_EQ(Edges("A"), (Sides{-96, 150, -46, 180}));
    EXPECT_EQ(Edges("B"), (Sides{-100, 100, 100, 140}));

    panel.Find("A").Destroy();
    world.Step();
    // Settles the removal of A first, so that the change of size alone has to move B. No frame
    // runs between SetSize and the reading.
    Arranger::SettleAll();
    panel.Find("Stack").SetSize({100, 200});
    EXPECT_EQ(Edges("B"), (Sides{-50, 40, 50, 80}));
}

TEST_F(Arranging, ARowIsCentredOnTheWidthOfItsText) {
    Show(R"(<Stack direction='horizontal' spacing='10'>
        <Object name='Coin' w='30' h='30'/><Text text='金币' size='20' fit='true'/></Stack>)");
    // Two characters of size 20 make the text 40 wide, so the row measures 30 + 10 + 40 = 80 and
    // starts at -40.
    EXPECT_EQ(Edges("Coin"), (Sides{-40, -15, -10, 15}));
    EXPECT_EQ(Edges("Text"), (Sides{0, -10, 40, 10}));
}

TEST_F(Arranging, AGridThatGrowsPushesTheRestOfItsStack) {
    SceneObject& panel = Show(R"(<Stack pivot='top' fit='true'>
        <Grid w='300' columns='2' cell='100 50' spacing='20 10' padding='5' fit='true'>
            <Repeat count='2'><Object name='Cell$i' w='100' h='50'/></Repeat>
        </Grid>
        <Object name='Footer' w='10' h='10'/></Stack>)");
    // The two columns take 100 + 20 + 100 = 220, centred in the grid, so the second runs from 10
    // to 110. One row makes the grid 5 + 50 + 5 = 60 high, where the footer begins.
    EXPECT_EQ(Edges("Cell2"), (Sides{10, -55, 110, -5}));
    EXPECT_EQ(Edges("Footer"), (Sides{-5, -70, 5, -60}));

    panel.Find("Cell1").Copy(&panel.Find("Grid")).name = "Cell3";
    world.Step();
    // The third cell opens a second row, and the grid grows by 50 + 10 to 120. The footer moves
    // down by the same 60, and its own 10 bring the stack to 130.
    EXPECT_EQ(Edges("Cell3"), (Sides{-110, -115, -10, -65}));
    EXPECT_EQ(Edges("Footer"), (Sides{-5, -130, 5, -120}));
    EXPECT_EQ(panel.Find("Stack").Size().y, 130);
}

TEST_F(Arranging, AGridWithRowsGrowsSideways) {
    Show(
        "<Grid pivot='left' rows='2' fit='true'><Repeat count='3'><Object name='Cell$i' w='40' "
        "h='20'/></Repeat></Grid>");
    // With rows fixed, cells fill a column from top to bottom before the next one starts, so the
    // third cell opens a second column and the grid ends at 80.
    EXPECT_EQ(Edges("Cell2"), (Sides{0, -20, 40, 0}));
    EXPECT_EQ(Edges("Cell3"), (Sides{40, 0, 80, 20}));
    EXPECT_EQ(Edges("Grid")[2], 80);
}

}  // namespace
