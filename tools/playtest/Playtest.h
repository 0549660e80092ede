#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/services/Clock.h"
#include "playtest/Screen.h"

class FolderLock;
class OffscreenRenderer;

struct PlaytestOptions {
    /// Empty for a temporary folder that lasts as long as the playtest.
    std::filesystem::path dataFolder;
    /// Null for the baked assets beside the executable. What is given here must outlive the playtest.
    const Assets* assets = nullptr;
    AudioDevice* audio = nullptr;
    JavaBridge* java = nullptr;
    std::uint64_t seed = 1;
    DateTime clock = DateTime::From({2026, 3, 1, 10, 0, 0});
    std::string language = "zh_CN";
    float height = World::kMinScreenHeight;
};

/// Plays the real game without a display: the same start-up and frames, as fast as they run, with a device clock that
/// advances with them. A path is object names joined by "/", each the first visible match below the one before, and
/// points are those of a shot, from the top left. Whatever cannot be done throws.
class Playtest {
public:
    static constexpr int kFramesPerSecond = 30;
    static constexpr float kPatienceSeconds = 30;

    /// Starts the game and runs its first frame.
    explicit Playtest(PlaytestOptions options = {});
    /// Quits the game normally.
    ~Playtest();

    /// Quits, lets time pass and starts again on the same data folder.
    void Restart(TimeSpan away = {});

    void Step();
    void Wait(float seconds);
    void Until(std::string_view path, float seconds = kPatienceSeconds);
    void Gone(std::string_view path, float seconds = kPatienceSeconds);

    /// Fails if something else would get the tap.
    void Tap(std::string_view path) { Tap(Find(path)); }
    void Tap(SceneObject& object);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Key(std::string_view name);
    void Type(std::string_view text);

    /// Creates a layout, such as "UI/Gallery", with nothing else on the screen.
    SceneObject& Show(const std::string& layout);
    void Open(const std::string& panel);

    bool IsVisible(std::string_view path) const { return Screen::TryFind(path) != nullptr; }
    SceneObject& Find(std::string_view path) const;
    std::string TextOf(std::string_view path) const { return Screen::TextOf(Find(path)); }
    std::vector<Screen::TapSpot> Taps() const { return Screen::TapSpots(); }
    std::vector<std::string> Panels() const;

    Bitmap Capture();
    void Shot(const std::filesystem::path& file);

    /// Runs commands of the `playtest` tool, one a line, and returns what they print. A failure names its line.
    std::string Run(std::string_view script);

    World& GetWorld() const { return World::Current(); }
    ManualClock& GetClock() { return clock; }
    OffscreenRenderer& GetRenderer() const { return *renderer; }
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

private:
    struct TemporaryFolder;

    void Start();
    void Post(InputEvent::Kind kind, Vec2 point);
    bool WaitFor(std::string_view path, bool visible, float seconds);

    PlaytestOptions options;
    std::unique_ptr<TemporaryFolder> temporaryFolder;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Assets> bakedAssets;
    ManualClock clock;
    std::unique_ptr<OffscreenRenderer> renderer;
    std::optional<World> world;
};
