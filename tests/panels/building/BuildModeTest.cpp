/*
 * Follows build mode from the main screen through choosing a stand, picking an exhibit and
 * confirming the success panel. The tests prepare exhibits and stands by writing to the stored
 * data, then compare the cards on offer, the pointing finger and the halls with it. An exhibit's
 * ShowTableID can tie it to one stand, and its arrows compare it with what the stand holds now. A
 * placement changes both sides, since the exhibit that was replaced goes back into store and is
 * offered next time.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "museum/actors/BaseActor.h"
#include "museum/halls/BuildingItem.h"
#include "museum/halls/BuildingManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr int kCauldron = 99001;
constexpr int kJadeDisc = 99002;
constexpr int kVase = 99003;
constexpr int kAmmonite = 99004;

class BuildModeTest : public GameTest {
protected:
    void EnterBuildMode() { game.Tap("UI_Main/BuildBtn"); }

    static SceneObject& Stand(int id) {
        // Stand ids start at 1 and the building list at 0, so stand 2 is entry 1.
        return BuildingManager::Instance().GetBuildingList().at(static_cast<std::size_t>(id - 1))->Object();
    }
    static TreasureData& Exhibit(int id) { return *Treasures().GetTreasureDataByID(id); }

    void TapStand(int id) {
        game.Tap(Stand(id).Find("TapArea"));
        game.Wait(0.2F);
    }

    void PlaceFirstOn(int stand) {
        TapStand(stand);
        // ChangeBtn is looked up by name without a card, so the exhibit placed is that of the
        // first card on offer.
        game.Tap("UI_ChangeBuilinding/ChangeBtn");
        game.Tap("UI_BuildSuccess/Mask");
    }

    /// Each card on offer as its name and arrows.
    std::vector<std::string> Offers() const {
        std::vector<std::string> offers;
        for (SceneObject* card : game.Find("UI_ChangeBuilinding/Content").Children()) {
            // Inactive children of the list are not on offer and must not be counted.
            if (!card->IsActive()) continue;
            std::string offer = Screen::TextOf(card->Find("Names"));
            for (const char* name : {"CoinArrow", "InfluenceArrow"}) {
                // An inactive arrow is left out altogether, so a card with a bare name means no
                // difference in coins or influence.
                if (const auto& arrow = card->Find<Image>(name); arrow.Object().IsActive())
                    offer += " " + arrow.GetSprite()->name;
            }
            offers.push_back(offer);
        }
        return offers;
    }
};

TEST_F(BuildModeTest, TheFirstPlacementWithoutATutorialLeadsBackToAWorkingMuseum) {
    // Lost preferences grant the starting influence again, which is enough for a level.
    SkipLevelUps();
    std::filesystem::remove(game.DataFolder() / "preferences.tsv");
    Restart();
    ASSERT_FALSE(Preferences::Instance().HasKey("IsFirstGuide"));
    game.Wait(10);
    // Visitor and lock are fetched after the restart, and their state is noted before build mode
    // changes it, so that leaving can be checked to undo it.
    const Ref<BaseActor> visitor = GameManager::Instance().GetGuestList().at(0);
    const Picture& lock = Stand(2).Find<Picture>("Lock");
    const int lockOrder = lock.order;

    EnterBuildMode();
    EXPECT_FALSE(visitor->Object().IsVisible());
    EXPECT_LT(lock.order, game.Find("Maskbg").Get<Picture>().order);
    // Taps the spot at which the finger is drawn instead of naming a stand, which proves that it
    // points at something that can be tapped.
    game.Tap(Screen::Flip(Vec2{game.Find("SpintFiger").Position()}));
    game.Wait(0.2F);
    EXPECT_THAT(Offers(), ElementsAre("青铜鼎 arrow_up arrow_up"));
    game.Tap("ChangeBtn");
    EXPECT_EQ(game.TextOf("UI_BuildSuccess/NameText"), "青铜鼎");
    EXPECT_EQ(game.TextOf("Income1Text"), fmt::format("{}/s", Treasures().GetTreasureCoinsInTable()));
    EXPECT_FALSE(game.IsVisible("SpintFiger"));

    game.Tap("UI_BuildSuccess/Mask");
    game.Tap("UI_Building/BackButton");
    EXPECT_TRUE(game.IsVisible("UI_Main"));
    EXPECT_FALSE(game.IsVisible("Maskbg"));
    EXPECT_TRUE(visitor->Object().IsVisible());
    EXPECT_EQ(lock.order, lockOrder);
    EXPECT_FALSE(Treasures().CanOnClickExpend);
}

TEST_F(BuildModeTest, AStandIsOfferedWhatIsInStoreComparedWithItsOwnExhibit) {
    EnterBuildMode();
    Exhibit(kCauldron).LevelNow = 2;
    PlaceFirstOn(1);
    TapStand(1);
    // The one exhibit owned stands here already, so the store has nothing to offer.
    EXPECT_TRUE(game.IsVisible("NothingInStore"));
    game.Tap("UI_ChangeBuilinding/CloseBtn");

    for (const int id : {kJadeDisc, kVase, kAmmonite, 99005, 99006}) Exhibit(id).IsHave = 1;
    // Tied to this very stand, so it stays on offer, while 99005 is tied to stand 2 and has to be
    // missing. 99006 is left out because of its state.
    Exhibit(kVase).ShowTableID = 1;
    // Brings the ammonite to level 2 like the cauldron on the stand, which makes the two equal and
    // leaves its card without arrows.
    Exhibit(kAmmonite).LevelNow = 2;
    Exhibit(99005).ShowTableID = 2;
    Exhibit(99006).TreasureState = 1;
    // Opened twice to see that cards of the first opening are neither kept nor doubled.
    for (int opening = 0; opening < 2; ++opening) {
        TapStand(1);
        EXPECT_THAT(Offers(), ElementsAre("谷纹玉璧 arrow_down arrow_down", "青花瓷瓶 arrow_up arrow_up", "菊石化石"));
        EXPECT_FALSE(game.IsVisible("NothingInStore"));
        game.Tap("UI_ChangeBuilinding/CloseBtn");
    }

    TapStand(1);
    game.Tap("ChangeBtn");
    EXPECT_TRUE(game.IsVisible("CoinImg/Worse"));
    EXPECT_FALSE(game.IsVisible("CoinImg/Better"));
    game.Tap("UI_BuildSuccess/Mask");
    TapStand(1);
    EXPECT_EQ(game.TextOf("CurrentCarSize/Names"), "谷纹玉璧");
    // The cauldron is back in store and is now compared with the weaker jade disc, so its arrows
    // point up.
    EXPECT_EQ(Offers().at(0), "青铜鼎 arrow_up arrow_up");
}

TEST_F(BuildModeTest, TheFingerNeedsAnEmptyStandAndAnExhibitThatSuitsIt) {
    EnterBuildMode();
    PlaceFirstOn(1);
    // Applies a change and enters the panel again, since the finger is looked at after an opening.
    // The changes add up over the three calls.
    const auto pointsAfter = [this](const auto& change) {
        change();
        game.Open("UI_Building");
        return game.IsVisible("SpintFiger");
    };
    // An exhibit is in store but no unlocked stand is empty. Unlocking stand 2 brings the finger,
    // and tying the vase to stand 3 takes it away again.
    EXPECT_FALSE(pointsAfter([] { Exhibit(kVase).IsHave = 1; }));
    EXPECT_TRUE(pointsAfter([] { Treasures().GetShowTableDataByID(2)->Unlock = 1; }));
    EXPECT_FALSE(pointsAfter([] { Exhibit(kVase).ShowTableID = 3; }));
}

TEST_F(BuildModeTest, OnlyTheFirstPlacementOnAStandOpensItsHall) {
    Treasures().GetShowTableDataByID(2)->Unlock = 1;
    Exhibit(kVase).IsHave = 1;
    const int spotsBefore = GameManager::Instance().GetFreeVisitComCout();
    EnterBuildMode();
    // Cauldron and vase are both in store and the cauldron comes first, so it is the one placed
    // here.
    PlaceFirstOn(2);
    EXPECT_GT(GameManager::Instance().GetFreeVisitComCout(), spotsBefore);

    // Opening a hall a second time would lengthen the queue again.
    const int queueLevel = Player().GetWaitNumberLevel();
    Restart();
    EnterBuildMode();
    PlaceFirstOn(2);
    // With the cauldron on the stand the vase is first on offer. Finding it here proves that the
    // second placement took place after the restart.
    EXPECT_EQ(Treasures().GetShowTableDataByID(2)->TreasureID, kVase);
    EXPECT_EQ(Player().GetWaitNumberLevel(), queueLevel);
}

}  // namespace
