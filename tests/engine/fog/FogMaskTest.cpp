/*
 * Tests the fog over a square of side 20: how thick it is around a lifted circle, and which rows
 * of its picture change.
 */
#include <cmath>

#include "engine/fog/FogMask.h"
#include "support/Testing.h"

namespace {

FogMask SquareOfFog() {
    return FogMask({{-10, -10}, {10, 10}}, {Color::Black(), Color::White()});
}

TEST(FogMask, ClearsTheWholeCircleAndThickensSoftlyOutsideIt) {
    FogMask fog = SquareOfFog();
    const Vec2 centre{-3, 4};
    fog.Lift(centre, 3);
    // The samples lie just inside the radius of 3, in the soft rim, and beyond it.
    for (float degrees = 0; degrees < 360; degrees += 15) {
        const Vec2 way{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        EXPECT_EQ(fog.ThicknessAt(centre + way * 2.9F), 0) << degrees;
        EXPECT_GT(fog.ThicknessAt(centre + way * 3.8F), 0) << degrees;
        EXPECT_LT(fog.ThicknessAt(centre + way * 3.8F), 1) << degrees;
        EXPECT_EQ(fog.ThicknessAt(centre + way * 5.0F), 1) << degrees;
    }
}

TEST(FogMask, StaysLiftedAndRepaintsOnlyTheRowsThatChanged) {
    FogMask fog = SquareOfFog();
    const Texture& picture = fog.Picture();
    fog.Lift({-10, 10}, 2);
    // Row 0 is the top of the picture, where y is 10.
    EXPECT_EQ(picture.bitmap.At(0, 0), Rgba{});
    EXPECT_EQ(picture.firstChangedRow, 0);
    EXPECT_GT(picture.endChangedRow, 0);
    EXPECT_LT(picture.endChangedRow, picture.bitmap.height / 4);

    fog.Lift({-7, 10}, 0.5F);
    // The second circle does not reach this point, and its rim must not bring back fog that the
    // first has lifted.
    EXPECT_EQ(fog.ThicknessAt({-9, 9}), 0);
    EXPECT_FALSE(fog.IsGone());
    fog.Lift({0, 0}, 50);
    EXPECT_TRUE(fog.IsGone());
}

}  // namespace
