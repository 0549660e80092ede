#include <cstring>
#include <thread>

#include <arpa/inet.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FolderLock.h"
#include "playtest/Playtest.h"
#include "tools/Process.h"

namespace {

using testing::HasSubstr;

/// An X server of its own, on which the game's window comes out at one pixel to the unit.
class VirtualDesktop {
public:
    VirtualDesktop() {
        if (!Eventually([this] { return server.Output().ends_with('\n'); })) Fail("no Xvfb: {}", server.Errors());
    }

    std::string DisplaySetting() const { return fmt::format("DISPLAY=:{}", Trim(server.Output())); }

    /// Waits for the window and notes where it is.
    void FindWindow() {
        const std::string geometry =
            Control({"search", "--sync", "--onlyvisible", "--class", "museum", "getwindowgeometry"});
        if (std::sscanf(geometry.c_str(), "Window %*d Position: %d,%d", &left, &top) != 2) Fail("no window");
    }

    void Click(Vec2 point) const {
        Control({"mousemove", fmt::format("{}", left + point.x), fmt::format("{}", top + point.y), "click", "1"});
    }

    /// Takes the window off the screen, which is what a window manager does to minimise it.
    void Minimise() const { Control({"search", "--onlyvisible", "--class", "museum", "windowunmap", "--sync"}); }

    /// The server keeps its screen in a file, as a header, a colour table and rows of blue, green, red and a spare
    /// byte.
    Bitmap Look() const {
        constexpr int kHeaderSize = 0, kRowSize = 12, kColourCount = 19, kBytesPerColour = 12;
        const std::string dump = ReadWholeFile(folder.Path() / "Xvfb_screen0").value();
        const auto field = [&dump](int index) {
            std::uint32_t value = 0;
            std::memcpy(&value, &dump[index * sizeof value], sizeof value);
            return ntohl(value);
        };
        const std::size_t start = field(kHeaderSize) + field(kColourCount) * kBytesPerColour;
        Bitmap window(750, 1334);
        for (int y = 0; y < window.height; ++y) {
            std::memcpy(&window.At(0, y), &dump.at(start + (top + y) * field(kRowSize) + left * sizeof(Rgba)),
                        window.width * sizeof(Rgba));
        }
        for (Rgba& pixel : window.pixels) std::swap(pixel.r, pixel.b);
        return window;
    }

private:
    std::string Control(std::vector<std::string> command) const {
        command.insert(command.begin(), {DisplaySetting(), "xdotool"});
        Process tool(command);
        if (tool.Wait() != 0) Fail("xdotool failed: {}", tool.Errors());
        return tool.Output();
    }

    TempFolder folder;
    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x1400x24", "-fbdir", folder.Path()}};
    int left = 0;
    int top = 0;
};

bool Alike(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
}

constexpr float kEffectSeconds = 3;

/// A new game played without a display: its first screen, and that screen a while after a tap or after none.
struct Take {
    static constexpr float kSettledSeconds = 25;

    std::vector<Screen::TapSpot> spots;
    Bitmap before;
    Bitmap after;
    bool metAnEvent = false;

    /// Each number has chances of its own and meets the animations at another moment.
    Take(int number, std::optional<Vec2> tap) {
        Playtest game({.seed = static_cast<std::uint64_t>(number)});
        game.Wait(kSettledSeconds + 1.3F * static_cast<float>(number));
        metAnEvent = game.IsVisible("UI_RandomEvent");
        spots = game.Taps();
        before = game.Capture();
        if (tap) game.Tap(*tap);
        game.Wait(kEffectSeconds);
        after = game.Capture();
    }
};

/// Now and then a random event covers the first screen; such a game is of no use here.
Take QuietTake(int number, std::optional<Vec2> tap) {
    Take take(number, tap);
    return take.metAnEvent ? Take(number + 3, tap) : take;
}

/// A tap that plainly changes the first screen, whatever that screen holds.
struct Rehearsal {
    static constexpr std::size_t kPlainChange = 1500;

    Vec2 point{0};
    Bitmap before;
    Bitmap after;
    /// The pixels that the tap changes in the same way in every game, and that animation and chance leave alone.
    std::vector<std::size_t> telling;

    Rehearsal() {
        const Take untouched = QuietTake(0, std::nullopt);
        before = untouched.before;
        for (const Screen::TapSpot& spot : untouched.spots) {
            point = spot.point;
            const Take one = QuietTake(1, point);
            const Take other = QuietTake(2, point);
            after = one.after;
            telling.clear();
            for (std::size_t i = 0; i < after.pixels.size(); ++i) {
                const Rgba was = before.pixels[i];
                const Rgba is = after.pixels[i];
                const bool still =
                    was == untouched.after.pixels[i] && was == one.before.pixels[i] && was == other.before.pixels[i];
                if (still && is == other.after.pixels[i] && !Alike(was, is)) telling.push_back(i);
            }
            if (telling.size() >= kPlainChange) return;
        }
        Fail("no tap changes the first screen");
    }

    bool Resembles(const Bitmap& seen, const Bitmap& expected) const {
        const auto agrees = [&](std::size_t i) { return Alike(seen.pixels[i], expected.pixels[i]); };
        return static_cast<std::size_t>(std::ranges::count_if(telling, agrees)) > telling.size() * 3 / 4;
    }
};

TEST(RealWindow, AMouseClickChangesThePictureAsATapDoesAndASignalEndsTheGameInGoodOrder) {
    const Rehearsal rehearsal;
    VirtualDesktop desktop;
    const auto shows = [&](const Bitmap& expected) { return rehearsal.Resembles(desktop.Look(), expected); };
    std::optional<TempFolder> home;
    std::optional<Process> game;
    const auto startsQuietly = [&] {
        game.reset();
        home.emplace();
        game.emplace(std::vector<std::string>{desktop.DisplaySetting(), "XDG_DATA_HOME=" + home->Path().string(),
                                              "LANG=zh_CN.UTF-8", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=absent",
                                              Program("museum")});
        desktop.FindWindow();
        return Eventually([&] { return shows(rehearsal.before); });
    };

    // The real game picks its own seed, so it may meet a random event as well.
    ASSERT_TRUE(startsQuietly() || startsQuietly() || startsQuietly()) << game->Errors();
    std::this_thread::sleep_for(std::chrono::duration<float>(kEffectSeconds));
    ASSERT_FALSE(shows(rehearsal.after)) << "the picture changed without a click";
    desktop.Click(rehearsal.point);
    EXPECT_TRUE(Eventually([&] { return shows(rehearsal.after); })) << game->Errors();

    EXPECT_FAILS_WITH(FolderLock(home->Path() / "three-halls"), "already running");
    // Left alone, the game writes this file again only when it quits.
    const std::filesystem::path figures = home->Path() / "three-halls/FigureData.data";
    ASSERT_TRUE(remove(figures));
    EXPECT_EQ(game->Terminate(), 0) << game->Errors();
    EXPECT_TRUE(exists(figures));
    EXPECT_THAT(game->Errors(), HasSubstr("playing in silence"));
    EXPECT_THAT(game->Errors(), testing::Not(HasSubstr(" error: ")));
}

TEST(RealWindow, ASignalToEndMakesTheGameSave) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder data;
        const auto player = data.Path() / "PlayerData.data";
        const auto figures = data.Path() / "FigureData.data";
        Process game({"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", Program("museum"), "--data", data.Path()});

        // The autosave brings back the player's file, which shows that frames run. Only quitting brings back the other.
        ASSERT_TRUE(Eventually([&] { return exists(figures) && remove(player); })) << game.Errors();
        ASSERT_TRUE(Eventually([&] { return remove(player); })) << game.Errors();
        remove(figures);
        EXPECT_EQ(game.Terminate(signal), 0) << game.Errors();
        EXPECT_TRUE(exists(player));
        EXPECT_TRUE(exists(figures));
    }
}

TEST(RealWindow, AMinimisedGameRunsOn) {
    VirtualDesktop desktop;
    const TempFolder data;
    Process game({desktop.DisplaySetting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", Program("museum"), "--data",
                  data.Path()});
    const auto saves = [&] { return Eventually([&] { return remove(data.Path() / "PlayerData.data"); }); };
    desktop.FindWindow();
    ASSERT_TRUE(saves()) << game.Errors();
    desktop.Minimise();

    // One save may be from before, and pausing would make another. Only the autosave goes on making them.
    EXPECT_TRUE(saves() && saves() && saves()) << game.Errors();
    EXPECT_EQ(game.Terminate(), 0) << game.Errors();
}

TEST(RealWindow, WithoutADisplayItSaysSoAndFails) {
    const TempFolder data;
    Process game(
        {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", Program("museum"), "--data", data.Path()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Errors(), "museum: there is no display to show the game on; start it from a desktop.\n");
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST(RealWindow, ASecondCopyOnTheSameFolderRefusesToStart) {
    const TempFolder data;
    const FolderLock firstCopy(data.Path());
    Process game({Program("museum"), "--data", data.Path()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("another copy of the game is already running on " + data.Path().string()));
}

}  // namespace
