/*
 * Tests rigs: bones posed by skins and animations, tracks that mix and queue entries, callbacks,
 * and the messages for faulty files. Most tests load one small puppet from memory, advance it by
 * exact times and compare the centre of its bounds with a place worked out by hand. The last two
 * tests read the real rig files instead.
 */
#include <set>

#include "Quads.h"
#include "engine/animation/Rig.h"
#include "engine/core/Error.h"
#include "engine/render/Sprite.h"
#include "support/TestWorld.h"

using testing::ElementsAre;

namespace {

// At rest the hand is at 10 + 5 * 2 = 20, as the arm's scale stretches the hand's offset. Skins
// fill in the names in braces, and "like" takes over what another skin or animation has. Keys add
// to the rest position and multiply the rest scale; those without times spread evenly over the
// length, so "slide" has its keys at 0, 0.5 and 1.
constexpr const char* kPuppet = R"(<Rig>
  <Bone name="arm" x="10" scale="2">
    <Bone name="hand" x="5" sprite="{art}" color="#f00"/>
  </Bone>
  <Bone name="hat" sprite="fx_{hat}" color="#00f"/>
  <Skin name="plain" art="fx_dot"/>
  <Skin name="tall" like="plain" hat="dot"><Bone name="arm" y="100"/></Skin>
  <Skin name="taller" like="tall"/>
  <Animation name="slide" length="1">
    <Keys bone="arm" x="0, 100, 40"/>
    <Event time="0.5" name="turn" int="3" float="1.5" string="left"/>
    <Event time="0" name="start"/>
  </Animation>
  <Animation name="hop"><Keys bone="arm" y="0.25: 8, 0.75: 48 InQuad, 1: 0 Step"/></Animation>
  <Animation name="swing" like="slide"><Keys bone="arm" x="1" rotation="90" scale="3" alpha="0.2" layer="1"/></Animation>
  <Animation name="bare"><Keys bone="hand" sprite="none"/></Animation>
</Rig>)";

class RigTest : public testing::Test {
protected:
    // The file must be in place before the first rig is built, since building one looks up
    // "puppet".
    RigTest() { world.assets.files["rigs/puppet.xml"] = kPuppet; }

    Rig& Make(const std::string& attributes = "") {
        return world.Build("<Rig " + attributes + " rig=\"puppet\"/>").Get<Rig>();
    }

    // The bounds have the hand's centre only while the hand is the sole piece drawn, so this suits
    // the first skin, which gives no hat.
    static void ExpectHandAt(Rig& rig, Vec2 place) {
        const Vec2 centre = rig.Bounds().Centre();
        EXPECT_NEAR(centre.x, place.x, 0.01);
        EXPECT_NEAR(centre.y, place.y, 0.01);
    }

    // The action writes to this fixture's notes, so the order of calls can be compared as a list.
    auto Note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }

    TestWorld world;
    std::vector<std::string> notes;
};

TEST_F(RigTest, KeysAreFollowedFromTheRestPose) {
    // For "slide" at 0.25 the key value is 50, and 20 + 50 = 70; past the end it holds 40, or
    // wraps round when looping. "hop" holds its first key before 0.25, gives 8 + 40 * 0.5 * 0.5 =
    // 18 at 0.5, and jumps only at 1 because of Step. "swing" puts the arm at 10 + 1 and turns the
    // hand's offset of 5 * 2 * 3 = 30 upwards.
    const struct {
        const char* animation;
        bool loop;
        float time;
        Vec2 hand;
    } cases[] = {{"slide", false, 0.25F, {70, 0}}, {"slide", false, 0.75F, {90, 0}}, {"slide", false, 7.25F, {60, 0}},
                 {"slide", true, 7.25F, {70, 0}},  {"hop", false, 0.1F, {20, 8}},    {"hop", false, 0.5F, {20, 18}},
                 {"hop", false, 0.99F, {20, 48}},  {"hop", false, 1, {20, 0}},       {"swing", false, 0.5F, {11, 30}}};
    Rig& rig = Make();
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", each.animation, each.time));
        rig.Play(each.animation, each.loop);
        rig.Advance(each.time);
        ExpectHandAt(rig, each.hand);
    }
    // Without tracks the rest pose is back at once, with no advance needed; mirroring then flips
    // the sign of x.
    rig.ClearTracks();
    rig.mirrored = true;
    ExpectHandAt(rig, {-20, 0});
}

TEST_F(RigTest, SkinsAndKeysChooseWhatIsDrawnAndInWhichOrder) {
    Rig& rig = Make();
    EXPECT_EQ(QuadsOf(rig).size(), 1U) << "this skin gives no hat";
    // "taller" has nothing of its own: the hat and the raised arm come from "tall", and the hand's
    // picture from "plain" through it.
    rig.SetSkin("taller");
    std::vector<Quad> quads = QuadsOf(rig);
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].color, (Rgba{255, 0, 0, 255}));
    EXPECT_NEAR(quads[0].bounds.Centre().y, 100, 0.01);

    rig.Play("swing");
    quads = QuadsOf(rig);
    ASSERT_EQ(quads.size(), 2U);
    // 255 * 0.2 = 51, and the red is scaled along with the alpha. Layer 1 lifts the hand over the
    // hat, so it is now the second quad.
    EXPECT_EQ(quads[1].color, (Rgba{51, 0, 0, 51})) << "the hand takes the arm's layer and alpha";

    rig.Play("bare");
    // The key takes the hand's picture away, and the hat alone is left.
    EXPECT_EQ(QuadsOf(rig).size(), 1U);
}

TEST_F(RigTest, EntriesBlendAndHigherTracksOverrideOnlyTheirOwnChannels) {
    Rig& rig = Make();
    rig.Play("slide");
    rig.Advance(0.5F);
    rig.Play("hop").mix = 1;
    rig.Advance(0.5F);
    // Half way through the mix: x lies between 120, where the slide stood when it was replaced,
    // and the rest value 20, while y is half of the hop's 18.
    ExpectHandAt(rig, {70, 9});

    rig.Play("slide");
    rig.Play("hop", true, 1);
    rig.Advance(0.5F);
    // The hop on track 1 has keys for y only, so x still comes from the slide below it.
    ExpectHandAt(rig, {120, 18});

    rig.QueueEmpty(1, 0, 1);
    rig.Advance(1);
    // The hop first finishes its pass, which takes 0.5 s, and then fades for 1 s. Now it is half
    // gone, so the 8 it has at the start of a pass counts as 4. The slide below holds its end at
    // 20 + 40.
    ExpectHandAt(rig, {60, 4});
    rig.Advance(1);
    ExpectHandAt(rig, {60, 0});
    EXPECT_EQ(rig.CurrentAnimation(1), "");
}

TEST_F(RigTest, EveryPassReportsItsEventsAndItsEndOnce) {
    Rig& rig = Make();
    rig.onComplete.Add(Note("any"));
    rig.onEvent.Add([&](const RigEvent& event) {
        notes.push_back(fmt::format("{} {} {} {}", event.name, event.intValue, event.floatValue, event.stringValue));
    });
    rig.Play("slide", true).onComplete = Note("own");
    rig.SetTimeScale(2);
    rig.Advance(0.1F);
    rig.Advance(0.7F);
    // At double speed the two steps reach 0.2 and then 1.6. The second one therefore crosses the
    // turn at 0.5, the end at 1, and the start and turn of the next pass, reported in that order.
    // The entry's own action runs before the rig's, and values that an event does not give read as
    // 0 or empty.
    EXPECT_THAT(notes, ElementsAre("start 0 0 ", "turn 3 1.5 left", "own", "any", "start 0 0 ", "turn 3 1.5 left"));

    // "bare" has no length, so a loop that counted its passes by time would never get to an end;
    // it must report a single one.
    for (const auto& [name, loop] : {std::pair{"hop", false}, {"bare", true}}) {
        notes.clear();
        rig.Play(name, loop);
        rig.Advance(5);
        rig.Advance(5);
        EXPECT_THAT(notes, ElementsAre("any")) << name;
        EXPECT_EQ(rig.CurrentAnimation(), name);
    }
}

TEST_F(RigTest, QueuedEntriesWaitForThePassAndTheDelayAndLoseNoTime) {
    Rig& rig = Make();
    rig.Play("swing", true).onComplete = Note("swing");
    rig.Advance(1.5F);
    // The second pass ends at 2, and the delay puts the hop at 2.25.
    rig.Queue("hop", false, 0.25F).onComplete = Note("hop");
    rig.Queue("slide", true);
    rig.Advance(0.625F);
    // The time is 2.125: the pass is over but the delay is not, so the swing plays on.
    EXPECT_EQ(rig.CurrentAnimation(), "swing");
    rig.Advance(1.375F);
    EXPECT_THAT(notes, ElementsAre("swing", "swing", "hop"));
    // At 3.5 in all, the hop has run from 2.25 to 3.25 and the slide for the remaining 0.25, which
    // gives 20 + 50. Starting the slide only at the next advance would lose that time.
    ExpectHandAt(rig, {70, 0});

    rig.Queue("hop");
    rig.Play("swing");
    rig.Advance(3);
    EXPECT_EQ(rig.CurrentAnimation(), "swing") << "playing drops the queue";

    rig.ClearTracks();
    // With nothing playing there is no pass to wait for, and the delay counts from now.
    rig.Queue("hop", false, 0.5F);
    rig.Advance(0.25F);
    EXPECT_EQ(rig.CurrentAnimation(), "");
    rig.Advance(0.25F);
    EXPECT_EQ(rig.CurrentAnimation(), "hop");
}

TEST_F(RigTest, ACompletionMayReplaceTheRigAndDestroyIt) {
    const Ref<Rig> rig = Make();
    // Both actions run while the rig is still advancing: the first swaps the data under the entry
    // that called it, the second destroys the rig itself. After such a call the rig must not go on
    // with what it held before.
    rig->Play("hop").onComplete = [&] {
        rig->Load("human", "Guest2");
        rig->Play("huanhua", false, 3).onComplete = [&] { rig->Object().DestroyNow(); };
    };
    world.Wait(1.5F);
    EXPECT_EQ(rig->CurrentAnimation(3), "huanhua");
    world.Wait(1);
    EXPECT_FALSE(rig);
}

TEST_F(RigTest, ALayoutStartsItAndPicksSkinsWithoutTouchingTheGamesChances) {
    Random untouched = Chance();
    std::set<std::string_view> picked;
    // With thirty picks it is all but certain that both skins turn up.
    for (int i = 0; i < 30; ++i) picked.insert(Make(R"(skins="tall taller")").Skin());
    EXPECT_THAT(picked, ElementsAre("tall", "taller"));
    EXPECT_EQ(Chance().Value(), untouched.Value());

    Rig& once = Make(R"(animation="slide" loop="false")");
    Rig& looping = Make(R"(animation="slide")");
    // One and a half passes: the first rig holds its end at 20 + 40, while the second loops by
    // default and is at 20 + 100.
    world.Wait(1.5F);
    ExpectHandAt(once, {60, 0});
    ExpectHandAt(looping, {120, 0});

    // The puppet has neither this skin nor this animation, so the other rig's data must come along
    // with them.
    once.ShowSameAs(Layouts::Instance().Load("ActorUI/Npc003").Create(nullptr).Get<Rig>());
    EXPECT_EQ(once.Skin(), "explorer3");
    EXPECT_EQ(once.CurrentAnimation(), "stand");

    // The fault lies in the layout that asks for the skin, so the message names that file and not
    // the rig's.
    EXPECT_FAILS_WITH(Make(R"(skins="tall wide")"), ".xml:1: rig: the rig \"puppet\" has no skin \"wide\"");
    EXPECT_FAILS_WITH(Make(R"(animation="fly")"), ".xml:1: rig: the rig \"puppet\" has no animation \"fly\"");
}

TEST_F(RigTest, MistakesNameTheFileAndTheLine) {
    const auto keys = [](const std::string& attributes) {
        return "<Animation name='a'><Keys " + attributes + "/></Animation>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"<Limb/>", "<Rig> cannot hold <Limb>"},
        {"<Bone name='b'/>", "a second bone"},
        {"<Bone angle='3'/>", "unknown attribute \"angle\""},
        {"<Bone x='wide'/>", "\"wide\" is not a number"},
        {"<Bone color='#12'/>", "\"#12\" is not a colour"},
        {"<Bone sprite='absent'/>", "unknown sprite \"absent\""},
        {"<Bone sprite='{look}_head'/>", "no skin fills in"},
        {"<Skin name='s' like='later'/>", "no skin \"later\""},
        {"<Animation/>", "<Animation> needs \"name\""},
        {"<Animation name='a' like='a'/>", "no animation \"a\""},
        {"<Animation name='a' length='1'><Event time='2' name='e'/></Animation>", "the event \"e\" comes after"},
        {keys("bone='c' x='1'"), "unknown bone \"c\""},
        {keys("bone='b' x='1, 2'"), "keys without times need"},
        {keys("bone='b' x='1: 0, 0.5: 2'"), "the times of keys must rise"},
        {keys("bone='b' x='0: 1,'"), "\"\" is not a key"},
        {keys("bone='b' x='0: 1 Wobbly'"), "unknown ease \"Wobbly\""}};
    Rig& rig = Make();
    for (const auto& [line, message] : cases) {
        // Each faulty piece stands on the third line, after a valid bone "b" that the cases with
        // keys and the second bone rely on.
        world.assets.files["rigs/bad.xml"] = "<Rig>\n<Bone name='b'/>\n" + line + "\n</Rig>";
        EXPECT_FAILS_WITH(rig.Load("bad"), "rigs/bad.xml:3: " + message);
    }
    // The failed loads have left the puppet in place, still in its rest pose.
    ExpectHandAt(rig, {20, 0});
}

TEST_F(RigTest, EveryShippedRigLoads) {
    Rig& rig = Make();
    // Each file's name without its extension is the name to load, so the folder may hold nothing
    // but rigs.
    for (const auto& file : std::filesystem::directory_iterator(FolderAssets::BesideExecutable() / "rigs")) {
        EXPECT_NO_THROW(rig.Load(file.path().stem().string()));
    }
}

// A crowd is drawn in one call only while every piece of every visitor lies on the same atlas page.
TEST_F(RigTest, AllVisitorsShareOnePage) {
    Rig& rig = Make();
    rig.Load("human");
    std::set<const Texture*> pages;
    for (const RigSkin& skin : rig.Data()->skins) {
        if (!skin.name.starts_with("Guest")) continue;
        for (const Sprite* sprite : skin.pictures) {
            // A skin may leave a piece without a picture, which is null here.
            if (sprite) pages.insert(sprite->PatchFor(1).page);
        }
    }
    // Exactly one, so the test also fails if no skin's name starts with "Guest".
    EXPECT_EQ(pages.size(), 1U);
}

}  // namespace
