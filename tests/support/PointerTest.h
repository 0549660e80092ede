#pragma once

#include <string>
#include <utility>

#include "support/TestWorld.h"

/// A fixture that works a bare world's interface with the pointer. Points are measured from the screen's middle, y up,
/// as in a layout.
class PointerTest : public testing::Test {
protected:
    /// Builds a panel with these children and starts it.
    SceneObject& Show(const std::string& children, int order = 0) {
        SceneObject& panel = world.Build("<Panel order='" + std::to_string(order) + "'>" + children + "</Panel>");
        world.Step();
        return panel;
    }

    Vec2 OnScreen(Vec2 point) { return point + world->ScreenSize() * 0.5F; }

    void Post(InputEvent event) {
        event.point = OnScreen(event.point);
        world->GetInput().Post(std::move(event));
        world.Step();
    }
    void Press(Vec2 point) { Post({InputEvent::Kind::Press, point}); }
    void MoveTo(Vec2 point) { Post({InputEvent::Kind::Move, point}); }
    void Release(Vec2 point) { Post({InputEvent::Kind::Release, point}); }

    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    /// Takes five frames, and does not let go.
    void Pull(Vec2 from, Vec2 to) {
        Press(from);
        for (const float share : {0.25F, 0.5F, 0.75F, 1.0F}) MoveTo(Lerp(from, to, share));
    }

    /// A callback that notes a word whenever it runs.
    auto Note(std::string word) {
        return [this, word = std::move(word)](auto&&...) { notes += (notes.empty() ? "" : " ") + word; };
    }
    /// The words noted since the last call.
    std::string Heard() { return std::exchange(notes, ""); }

    TestWorld world;

private:
    std::string notes;
};
