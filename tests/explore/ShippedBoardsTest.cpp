#include "engine/animation/Tweens.h"
#include "engine/scene/Routines.h"
#include "explore/BoardTest.h"

namespace {

using namespace testing;

class ShippedBoards : public BoardTest {
protected:
    void GoHome() {
        CSceneManager::Instance().ChangeScene("MainScene", {"LoadingIn"});
        game.Gone("UI_Loading");
    }
};

// Counted on a fixed board, since the museum's visitors come and go by chance.
TEST_F(ShippedBoards, TwentyTripsLeaveNoMoreBehindThanOne) {
    const auto trip = [this] {
        SetOffOn("S>A>>A>>>>E", "105;3");
        const std::array alive{game.GetWorld().CountObjects(), Tweens::Instance().Count(),
                               Routines::Instance().Count()};
        game.Tap("ShaiziButton");
        game.Wait(2);
        GoHome();
        return alive;
    };
    trip();
    const auto afterOne = trip();
    for (int i = 2; i < 20; ++i) trip();
    EXPECT_THAT(trip(), Pointwise(Le(), afterOne));
}

}  // namespace
