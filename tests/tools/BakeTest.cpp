/*
 * Runs the baker on small source trees written by each test and checks the result through the code
 * that the game loads it with. Put fills the sources, Bake returns its problems as a list, and
 * ColourAt and Samples read the baked pages and sounds back. The tests cover the trimming and
 * packing of sprites, the reports of faulty sources, repeated bakes, and sound up to the audio
 * device. The helpers for sounds need the sox program.
 */
#include <cmath>
#include <cstring>
#include <map>

#include <fmt/core.h>

#include "bake/Baker.h"
#include "bake/Support.h"
#include "engine/render/loading/PageReader.h"
#include "engine/render/loading/SpriteLibrary.h"
#include "engine/sdl/SdlAudio.h"
#include "support/Testing.h"
#include "tools/Process.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The body starts on line 2.
std::string Sheet(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "\n</svg>";
}

// The rect fills the box from corner to corner, so a test may ask for the colour near any edge.
std::string Square(const std::string& name, int size, const std::string& fill, const std::string& settings = "") {
    return fmt::format("<g id='{0}' data-box='0 0 {1} {1}' {3}><rect width='{1}' height='{1}' fill='{2}'/></g>", name,
                       size, fill, settings);
}

class BakeTest : public testing::Test {
protected:
    BakeTest() { WriteFile(options.font, "font"); }

    void Put(const fs::path& name, const std::string& text) {
        fs::create_directories((options.sources / name).parent_path());
        WriteFile(options.sources / name, text);
    }

    /// What the baked pages show at a point of the sprite's box.
    Rgba ColourAt(const Sprite& sprite, Vec2 point) const {
        const SpritePatch& patch = sprite.patches.back();
        // The box has y pointing up while the rows of a page run down, hence the distance from the
        // top edge. In an area from -0.5 to 10.5 across and -20.5 to 0.5 up, the point (5, -5)
        // lies at 0.5 across and about 0.26 down.
        const Vec2 share = Vec2(point.x - patch.area.min.x, patch.area.max.y - point.y) / patch.area.Size();
        const Vec2 uv = patch.uvTopLeft + (patch.uvBottomRight - patch.uvTopLeft) * share;
        PageReader reader(baked, patch.page->assetPath);
        const Bitmap page = reader.ReadRows(reader.Height());
        return page.At(static_cast<int>(uv.x * page.width), static_cast<int>(uv.y * page.height));
    }

    std::vector<float> Samples(const std::string& name) const {
        const fs::path raw = folder.Path() / "samples.f32";
        // The ending .f32 makes sox write bare 32-bit floats without a header, and one channel is
        // asked for, so each four bytes are one moment of the sound.
        RunProgram({"sox", (options.output / name).string(), "-c", "1", raw.string()});
        const std::string bytes = ReadFile(raw);
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return samples;
    }

    // The order of these members matters: the options take their paths from the folder, and the
    // baked assets take theirs from the options.
    TempFolder folder;
    BakeOptions options{folder.Path() / "sources", folder.Path() / "baked", folder.Path() / "cache",
                        folder.Path() / "font.ttc", SOUND_FONT};
    FolderAssets baked{options.output};
};

TEST_F(BakeTest, SpritesReachTheGameTrimmedAroundTheirPivots) {
    Put("art/Item/things.svg", Sheet(R"svg(
        <style>.half { opacity: 0.6 }</style>
        <defs><linearGradient id='blue'><stop stop-color='#00f'/></linearGradient>
              <rect id='foot' y='10' width='10' height='10' fill='url(#blue)'/></defs>
        <g id='flag' transform='translate(300 300)' data-box='-20 -10 60 50' data-grey='true' data-density='4:big 2'>
          <rect width='10' height='10' fill='#f00'/><use href='#foot' class='half'/></g>
        <g id='frame' data-box='0 0 40 40' data-border='1 2 3 4'><circle cx='20' cy='20' r='5'/></g>)svg"));
    ASSERT_THAT(Bake(options), IsEmpty());

    const SpriteLibrary library(baked);
    const Sprite& flag = *library.Find("flag");
    EXPECT_EQ(flag.atlas, "Item");
    // The sheet gives x, y, width and height with y down: -20 -10 60 50 spans -10 to 40 downwards,
    // which becomes -40 to 10 with y up. The group's translation leaves no trace, as the box is in
    // the group's own coordinates.
    EXPECT_EQ(flag.box, (Rect{{-20, -40}, {40, 10}}));
    // Two densities make two patches, and the one marked with a name goes to pages of that name.
    // ColourAt reads the last patch, so the colours below come from the page of "big".
    ASSERT_EQ(flag.patches.size(), 2U);
    // The two squares cover 10 by 20 units below the pivot, and the patch keeps half a unit around
    // them.
    EXPECT_EQ(flag.patches[0].area, (Rect{{-0.5F, -20.5F}, {10.5F, 0.5F}}));
    EXPECT_EQ(flag.patches[0].page->assetPath, "atlas/Item-1.page");
    EXPECT_EQ(flag.patches[1].page->assetPath, "atlas/big-1.page");
    EXPECT_EQ(ColourAt(flag, {5, -5}), (Rgba{255, 0, 0, 255}));
    // The lower square is blue at an opacity of 0.6. Its colour is stored multiplied by its alpha,
    // and 0.6 of 255 is 153 for both.
    EXPECT_EQ(ColourAt(flag, {5, -15}), (Rgba{0, 0, 153, 153}));
    ASSERT_TRUE(flag.grey);
    EXPECT_EQ(ColourAt(*flag.grey, {5, -5}), (Rgba{102, 93, 86, 255}));

    const Sprite& frame = *library.Find("frame");
    // The circle covers just the middle of the box, but a sprite with a border keeps its full box,
    // from whose edges the border is measured.
    EXPECT_EQ(frame.patches[0].area, frame.box) << "a nine-slice is not trimmed";
    EXPECT_THAT(frame.border, testing::FieldsAre(1, 2, 3, 4));

    const Sprite& white = *library.Find("white");
    // The sheet above has no sprite of this name; the baker adds it. The point lies a quarter of a
    // unit outside the box, where filtering at the edge would pick up a neighbour.
    EXPECT_EQ(ColourAt(white, white.box.max + Vec2(0.25F)), (Rgba{255, 255, 255, 255})) << "edges are repeated";
}

TEST_F(BakeTest, AFullGroupSpillsOntoAPageThatIsNoLargerThanNeeded) {
    Put("art/Map/big.svg", Sheet(Square("a", 900, "#f00") + Square("b", 200, "#0f0")));
    ASSERT_THAT(Bake(options), IsEmpty());
    const SpriteLibrary library(baked);
    // The far corner shows that the large square was not cut off.
    EXPECT_EQ(ColourAt(*library.Find("a"), {899, -899}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ColourAt(*library.Find("b"), {1, -1}), (Rgba{0, 255, 0, 255}));
    // At two pixels a unit the smaller square takes 400 pixels, and one more on each side makes
    // 402.
    EXPECT_EQ(PageReader(baked, "atlas/Map-2.page").Width(), 402);
}

TEST_F(BakeTest, PanelArtSharesAPageOnlyWithSmallNeighbours) {
    const std::string group = "data-pages='panels'";
    Put("art/AtlasUI/shop.svg", Sheet(Square("banner", 300, "#f00", group) + Square("coin", 20, "#0f0", group) +
                                      Square("gem", 20, "#00f", group)));
    Put("art/AtlasUI/wheel.svg", Sheet(Square("pin", 20, "#fff", group)));
    ASSERT_THAT(Bake(options), IsEmpty());
    const SpriteLibrary library(baked);
    // Sprites on one page point to the same page object, so comparing pointers is enough.
    const auto pageOf = [&](const char* name) { return library.Find(name)->patches[0].page; };
    EXPECT_EQ(pageOf("coin"), pageOf("gem"));
    EXPECT_NE(pageOf("coin"), pageOf("banner"));
    // The pin is as small as the coin but comes from another sheet, which keeps it on another
    // page.
    EXPECT_NE(pageOf("coin"), pageOf("pin"));
    EXPECT_EQ(ColourAt(*library.Find("banner"), {299, -299}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ColourAt(*library.Find("gem"), {1, -1}), (Rgba{0, 0, 255, 255}));
}

TEST_F(BakeTest, FaultsNameTheirFileAndLineAndTheRestIsStillBaked) {
    const struct {
        std::string file, text, message;
    } faults[] = {
        {"art/A/unclosed.svg", Sheet("<g id='a'>\n<rect>\n</g>"), "unclosed.svg:4: "},
        {"art/A/boxless.svg", Sheet("<g id='b'/>"), "boxless.svg:2: data-box needs four numbers"},
        {"art/A/empty.svg", Sheet("\n<g id='c' data-box='0 0 9 9'/>"), "empty.svg:3: sprite 'c' draws nothing"},
        {"art/A/huge.svg", Sheet(Square("d", 1024, "red")), "huge.svg:2: sprite 'd' measures 2048 pixels"},
        {"art/A/dangling.svg", Sheet(Square("e", 9, "url(#lost)")), "dangling.svg:2: nothing on the sheet has the id"},
        {"art/A/variable.svg", Sheet(Square("f", 9, "var(--ink)")), "variable.svg:2: var()"},
        {"art/A/typo.svg", Sheet(Square("g", 9, "red", "data-gray='true'")), "typo.svg:2: unknown setting data-gray"},
        {"art/A/border.svg", Sheet(Square("h", 9, "red", "data-border='5 1 5 1'")), "border.svg:2: data-border"},
        {"art/A/density.svg", Sheet(Square("i", 9, "red", "data-density='2x'")), "density.svg:2: '2x' is no density"},
        {"art/B/twin.svg", Sheet(Square("good", 9, "red")), "twin.svg:2: the name 'good' is taken at"},
        {"audio/wrong.abc", "X:1\nL:1/4\nK:C\nCDEF|\nG?AB|\n", "wrong.abc:5: "},
        {"audio/rests.abc", "X:1\nL:1/4\nK:C\nz4|\n", "rests.abc: makes no sound"},
    };
    // This sheet is sound and has the name that twin.svg uses again; the later one is reported and
    // this one is still baked.
    Put("art/A/good.svg", Sheet(Square("good", 9, "red")));
    for (const auto& fault : faults) Put(fault.file, fault.text);

    const std::vector<std::string> problems = Bake(options);
    for (const auto& fault : faults) EXPECT_THAT(problems, testing::Contains(HasSubstr(fault.message)));
    // Rules out further problems that merely follow from the expected ones.
    EXPECT_EQ(problems.size(), std::size(faults));
    EXPECT_TRUE(SpriteLibrary(baked).Find("good"));
    EXPECT_EQ(Bake(options), problems) << "a failure must not be cached as a success";
}

TEST_F(BakeTest, ASecondBakeRewritesWhatChangedAndRemovesWhatIsGone) {
    Put("art/Item/a.svg", Sheet(Square("a", 9, "#f00")));
    Put("art/Map/b.svg", Sheet(Square("b", 9, "#f00")));
    Put("tables/ItemConfig.csv", "1,2\r\n");
    Put("layouts/UI/Old.xml", "<Panel/>");
    ASSERT_THAT(Bake(options), IsEmpty());
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Dating the whole output an hour back makes a rewritten file stand out, however quickly the
    // second bake follows the first.
    for (const fs::path& file : ListFiles(options.output)) fs::last_write_time(file, longAgo);

    Put("art/Item/a.svg", Sheet(Square("a", 9, "#00f")));
    fs::remove(options.sources / "layouts/UI/Old.xml");
    ASSERT_THAT(Bake(options), IsEmpty());

    std::vector<fs::path> rewritten = ListFiles(options.output);
    std::erase_if(rewritten, [&](const fs::path& file) { return fs::last_write_time(file) <= longAgo; });
    // The new colour leaves the square's size as it was, so its page is the one file to change;
    // the page of the other group and the table keep their old dates.
    EXPECT_THAT(rewritten, ElementsAre(options.output / "atlas/Item-1.page"));
    EXPECT_EQ(ColourAt(*SpriteLibrary(baked).Find("a"), {4, -4}), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(baked.Read("Config/ItemConfig.csv"), "1,2\r\n");
    EXPECT_FALSE(baked.TryRead("layouts/UI/Old.xml"));
}

TEST_F(BakeTest, AFolderOfOtherFilesIsNotTakenForTheOutput) {
    Put("notes.txt", "precious");
    // A bake removes from its output what has no source any more. Pointed at a folder with foreign
    // files, it has to refuse rather than clear them away.
    options.output = options.sources;
    EXPECT_FAILS_WITH(Bake(options), "were not baked");
}

TEST_F(BakeTest, MusicEndsOnItsLastBeatAndRingsOnIntoItsBeginning) {
    // Two seconds that begin with a rest and end on a bell.
    const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\nz2 CG|\n";
    // The two files hold the same notes, so the differences below come from their names. At 120
    // beats a minute the rest of two beats and the two notes last 2 seconds.
    Put("audio/music_bells.abc", tune);
    Put("audio/bells.abc", tune);
    ASSERT_THAT(Bake(options), IsEmpty());

    const auto isAudible = [](float sample) { return std::abs(sample) > 0.02F; };
    const std::vector<float> loop = Samples("Sound/music_bells.ogg");
    const std::vector<float> once = Samples("Sound/bells.ogg");
    EXPECT_NEAR(loop.size() / 44100.0, 2, 0.005);
    // The tune opens with a rest, so sound in the first 1000 samples, about 23 milliseconds, can
    // only be the end of the last bell carried over to the start.
    EXPECT_TRUE(std::any_of(loop.begin(), loop.begin() + 1000, isAudible));
    // A sound that is not looped keeps its ringing after the last beat and so outlasts the 2
    // seconds.
    EXPECT_THAT(once.size() / 44100.0, AllOf(testing::Gt(2.1), testing::Le(6.01)));
    EXPECT_TRUE(std::none_of(once.begin(), once.begin() + 1000, isAudible));
}

TEST_F(BakeTest, BakedSoundsAndMusicReachTheSpeaker) {
    Put("audio/chime.abc", "X:1\nL:1/4\nK:C\nCG|\n");
    ASSERT_THAT(Bake(options), IsEmpty());
    // SDL's disk driver writes what would be played to a file, so the test needs no sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    for (const auto play : {&AudioDevice::PlaySound, &AudioDevice::PlayMusic}) {
        // Each round has a folder of its own, so the music is not taken for heard because of the
        // sound before it. It is declared ahead of the audio and therefore outlives it.
        const TempFolder speaker;
        const fs::path heard = speaker.Path() / "heard.raw";
        // Has to be set before the audio is made, since the driver reads the name when it opens
        // the device.
        setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
        SdlAudio audio(baked);
        EXPECT_FALSE(audio.Load("Sound/none.ogg"));
        (audio.*play)("Sound/chime.ogg", 1);
        // Silence is written as zero bytes, so the first other byte shows that something was
        // played. The file grows while the device runs, hence the repeated look.
        EXPECT_TRUE(Eventually([&] { return ReadFile(heard).find_first_not_of('\0') != std::string::npos; }));
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
