/*
 * Runs the game without a window, on a clock that moves only when a frame is stepped or a restart
 * skips time. Input methods post an event and step a frame, so the game has dealt with it when
 * they return. The waiting methods step until a path appears or goes, and Run feeds script lines
 * to RunCommand, which calls back into these methods. The world can be replaced by Restart, while
 * the data folder, its lock, the clock and the renderer stay.
 */
#include "playtest/Playtest.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/Game.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/ViewModifiers.h"
#include "engine/scene/layout/Layouts.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/services/Assets.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FolderLock.h"
#include "playtest/Commands.h"

using Kind = InputEvent::Kind;

namespace {

constexpr int kDragFrames = 10;

long FramesIn(float seconds) {
    return std::lround(double{seconds} * Playtest::kFramesPerSecond);
}

}  // namespace

struct Playtest::TemporaryFolder {
    // The path is initialised before this body runs, and mkdtemp replaces its Xs in place, so
    // afterwards it names the real folder.
    TemporaryFolder() {
        if (!mkdtemp(path.data())) Fail("cannot make the temporary folder {}", path);
    }
    ~TemporaryFolder() {
        // Errors are dropped because an exception from a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
};

// The order matters: the folder must be known before it is locked, the assets before the renderer
// is made, and Start needs them all.
Playtest::Playtest(PlaytestOptions given) : options(std::move(given)), clock(options.clock) {
    if (options.dataFolder.empty()) {
        temporaryFolder = std::make_unique<TemporaryFolder>();
        options.dataFolder = temporaryFolder->path;
    }
    lock = std::make_unique<FolderLock>(options.dataFolder);
    if (!options.assets) {
        bakedAssets = std::make_unique<FolderAssets>(FolderAssets::BesideExecutable());
        options.assets = bakedAssets.get();
    }
    renderer = std::make_unique<OffscreenRenderer>(*options.assets, Vec2{World::kScreenWidth, options.height});
    Start();
}

Playtest::~Playtest() {
    // There is no world if a Restart failed between closing the old one and making the new.
    if (world) world->Quit();
}

// Quits and starts again on the same data folder. The clock jumps while no world exists, so the
// new one meets the whole absence at its start.
void Playtest::Restart(TimeSpan away) {
    world->Quit();
    world.reset();
    clock.Advance(away);
    Start();
}

void Playtest::Start() {
    world.emplace(Platform{.assets = *options.assets,
                           .clock = clock,
                           .dataFolder = options.dataFolder,
                           .seed = options.seed,
                           .renderer = renderer.get(),
                           .audio = options.audio,
                           .java = options.java,
                           .systemLanguage = options.language,
                           .deviceId = "playtest"});
    world->SetScreenHeight(options.height);
    LaunchGame(*world);
    Step();
}

void Playtest::Step() {
    // A frame is no whole number of ticks; this way thirty of them still make exactly one second.
    const auto ticksAt = [](std::int64_t frame) { return frame * TimeSpan::kTicksPerSecond / kFramesPerSecond; };
    const std::int64_t frame = world->Time().frame;
    // Taking the difference of two rounded totals keeps the error from adding up. With 100 ticks a
    // second, frames would take 3, 3 and 4 ticks and ten rounds of that make 100.
    clock.Advance({ticksAt(frame + 1) - ticksAt(frame)});
    world->Step(1.0F / kFramesPerSecond);
}

void Playtest::Wait(float seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Playtest::Until(std::string_view path, float seconds) {
    if (!WaitFor(path, true, seconds)) Fail("{} did not appear within {} s", path, seconds);
}

void Playtest::Gone(std::string_view path, float seconds) {
    if (!WaitFor(path, false, seconds)) Fail("{} is still there after {} s", path, seconds);
}

// Looks before each step, so a condition that already holds costs no frame, and 0 seconds only
// looks. The last look covers the state after the final step.
bool Playtest::WaitFor(std::string_view path, bool visible, float seconds) {
    for (long frames = FramesIn(seconds); frames > 0 && IsVisible(path) != visible; --frames) Step();
    return IsVisible(path) == visible;
}

void Playtest::Tap(SceneObject& object) {
    Tap(Screen::TapPointOf(object));
}

// Press and release fall in separate frames, because Post steps after each.
void Playtest::Tap(Vec2 point) {
    Post(Kind::Press, point);
    Post(Kind::Release, point);
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    Post(Kind::Press, from);
    // Starts at 1 because the press is already at `from`; the tenth move is exactly at `to`. From
    // x 0 to 100 the moves are at 10, 20 and so on, and the whole drag takes 12 frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Post(Kind::Move, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    Post(Kind::Release, to);
}

void Playtest::Post(Kind kind, Vec2 point) {
    world->GetInput().Post({kind, Screen::Flip(point)});
    Step();
}

void Playtest::Key(std::string_view name) {
    world->GetInput().Post({.kind = Kind::Key, .text = std::string(name)});
    Step();
}

void Playtest::Type(std::string_view text) {
    world->GetInput().Post({.kind = Kind::Text, .text = std::string(text)});
    Step();
}

SceneObject& Playtest::Show(const std::string& layout) {
    // Loaded before anything is hidden, so a layout that fails to load leaves the world as it was.
    const Template& shown = Layouts::Instance().Load(layout);
    for (Canvas* canvas : world->Root().AllBelow<Canvas>()) canvas->Object().Hide();
    world->UnloadScenes();
    SceneObject& object = shown.Create();
    Step();
    return object;
}

void Playtest::Open(const std::string& panel) {
    OpenPanel(*world, panel);
    Step();
}

// Throws where nothing visible has that path, so callers need no check for null.
SceneObject& Playtest::Find(std::string_view path) const {
    SceneObject* object = Screen::TryFind(path);
    if (!object) Fail("{} is not visible", path);
    return *object;
}

std::vector<std::string> Playtest::Panels() const {
    return VisiblePanels(GetWorld());
}

Bitmap Playtest::Capture() {
    return renderer->Capture(world->Draw());
}

void Playtest::Shot(const std::filesystem::path& file) {
    // A relative name counts from the current folder.
    WriteFileAtomically(std::filesystem::absolute(file), renderer->EncodePng(Capture()));
}

// Stops at the first line that fails and puts that line before the error. The output is returned
// only if the whole script passes; after a failure what was printed so far is lost.
std::string Playtest::Run(std::string_view script) {
    std::ostringstream out;
    for (const std::string_view line : Split(script, '\n')) {
        try {
            RunCommand(*this, line, out);
        } catch (const std::exception& error) {
            Fail("{}: {}", Trim(line), error.what());
        }
    }
    return out.str();
}
