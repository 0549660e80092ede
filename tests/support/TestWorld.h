#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/World.h"
#include "engine/scene/layout/Layouts.h"
#include "engine/services/Clock.h"
#include "support/Testing.h"

/// A bare world without the game: a manual clock, an empty data folder, the baked assets and no devices.
class TestWorld {
public:
    static constexpr float kFrame = 1.0F / 30;

    /// On a device whose number format puts this between the whole and the decimals.
    explicit TestWorld(std::string decimalSeparator = ".") : decimalSeparator(std::move(decimalSeparator)) {
        Restart();
    }

    /// Ends the world and makes another on the same folder.
    void Restart() {
        world.emplace(Platform{.assets = assets,
                               .clock = clock,
                               .dataFolder = folder.Path(),
                               .seed = 1,
                               .decimalSeparator = decimalSeparator});
    }

    void Step(long frames = 1) {
        for (long i = 0; i < frames; ++i) {
            clock.Advance(TimeSpan::FromSeconds(kFrame));
            world->Step(kFrame);
        }
    }
    void Wait(float seconds) { Step(std::lround(seconds / kFrame)); }

    /// Builds a layout that is written in the test; errors call it "layouts/Test/<number>.xml".
    SceneObject& Build(const std::string& xml, SceneObject* parent = nullptr) {
        const std::string path = "Test/" + std::to_string(++layoutCount);
        assets.files["layouts/" + path + ".xml"] = xml;
        return Layouts::Instance().Load(path).Create(parent);
    }

    World& operator*() { return *world; }
    World* operator->() { return &*world; }

    TestAssets assets;
    TempFolder folder;
    ManualClock clock{DateTime::From({2026, 3, 1, 10})};

private:
    std::string decimalSeparator;
    std::optional<World> world;
    int layoutCount = 0;
};
