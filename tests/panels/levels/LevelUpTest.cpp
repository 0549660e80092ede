/*
 * Checks how the museum gains levels: a full influence bar brings up an announcement, and a tap on
 * it raises the level, pays gold and diamonds and opens stands, visitor kinds or maps. Tests call
 * Earn, AwaitLevelUp and Accept in that order, because the panel ignores taps in its first second.
 * Others quit in between, hold the announcement back with a tutorial step, collect the separate
 * gold reward of the level bar or listen for its sound. Row N of the level table describes the
 * step from level N to N + 1.
 */
#include "config/MuseumTables.h"
#include "config/ProgressTables.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "framework/adverts/SDKManager.h"
#include "museum/Lesson.h"
#include "museum/Tutorial.h"
#include "museum/save/BuildingsStoreData.h"
#include "museum/save/PlayerStoreData.h"
#include "panels/levels/UI_MuseumUpgrade.h"
#include "panels/main/MoneyBar.h"
#include "support/GameTest.h"
#include "support/Speaker.h"

namespace {

class MuseumLevels : public GameTest {
protected:
    using GameTest::GameTest;

    static const LevelUpConfigData& Row(int level) { return Table<LevelUpConfigDatabase>().Require(level); }

    /// Gives exactly the influence that the level asks for.
    static void Earn(int level) {
        // What a level costs stands in the row before it. The call adds to the influence, so it
        // gets what is still lacking: 70 for a MaxEffect of 100 and an influence of 30. MaxEffect
        // is a running total, so asking for a level further up makes the ones between due as well.
        Player().playerDataAccountExp(Row(level - 1).MaxEffect - static_cast<int>(Player().Influence()));
    }

    void AwaitLevelUp() {
        game.Until("UI_MuseumUpgrade", 1);
        // Takes the panel past the second in which it refuses taps.
        game.Wait(1.1F);
    }
    void Accept() { game.Tap("UI_MuseumUpgrade/blackbg"); }

    static int OpenStands() {
        // Compares the Unlock member of each entry with 1, so the result is the number of open
        // stands.
        return static_cast<int>(std::ranges::count(Treasures().GetShowTableDataList(), 1, &ShowTableData::Unlock));
    }
};

TEST_F(MuseumLevels, ALevelIsAnnouncedFirstAndAppliedOnceByATapAfterASecond) {
    const double gold = Player().Gold(), diamonds = Player().Diamond();
    Earn(2);
    game.Until("UI_MuseumUpgrade", 1);
    // With 0.7 seconds gone the tap comes too early, and the player must still be at level 1
    // without the new visitor.
    game.Wait(0.7F);
    Accept();
    EXPECT_EQ(Player().AccountLvl(), 1);
    EXPECT_FALSE(Player().isHaveGuestInDic(Row(1).UnlockCustomer));
    EXPECT_EQ(game.TextOf("UI_MuseumUpgrade/LevelText"), "2级");
    // Entry 0 of ItemType is the gold of the level and entry 1 its diamonds.
    EXPECT_EQ(game.TextOf("UI_MuseumUpgrade/Gold/Amount"), GameModuleManager::CountToKorM(Row(1).ItemType[0]));
    EXPECT_EQ(game.TextOf("UI_MuseumUpgrade/Diamonds/Amount"), std::to_string(Row(1).ItemType[1]));
    // The bar already names the coming level, although the player has not been raised to it yet.
    EXPECT_EQ(game.TextOf("MoneyBar/Level"), "2级");

    // Makes it 1.1 seconds since the panel came up, enough for it to listen.
    game.Wait(0.4F);
    // If the second of these calls were accepted as well, the checks below would find a level too
    // many or a reward paid twice.
    auto* panel = Panels().GetUI<UI_MuseumUpgrade>();
    panel->blackbgOnClick();
    panel->blackbgOnClick();  // a second finger in the same frame
    game.Wait(0.5F);
    EXPECT_FALSE(game.IsVisible("UI_MuseumUpgrade"));
    EXPECT_EQ(Player().AccountLvl(), 2);
    EXPECT_EQ(Player().Gold(), gold + Row(1).ItemType[0]);
    EXPECT_EQ(Player().Diamond(), diamonds + Row(1).ItemType[1]);
    EXPECT_EQ(game.TextOf("MoneyBar/Level"), "2级");
}

TEST_F(MuseumLevels, LevelsComeOneAfterAnotherAndOpenStandsVisitorKindsAndMapsForGood) {
    const int top = Table<LevelUpConfigDatabase>().GetCount();
    const std::vector<std::string> mapPictures{"event_bamboo", "event_canyon", "event_desert", "event_cove"};
    const auto levelsCounted = Player().getAchieveCountByType(eAchieveType::Level_N);
    double diamonds = Player().Diamond();
    std::vector<int> kinds;
    // Fills the last row too. All levels are then due from the start, and the check after the loop
    // can show that a full bar at the top announces nothing.
    Earn(top + 1);

    for (int level = 1; level < top; ++level) {
        SCOPED_TRACE(level);
        const LevelUpConfigData& row = Row(level);
        AwaitLevelUp();
        EXPECT_EQ(game.IsVisible("UI_MuseumUpgrade/Visitor"), row.UnlockType == 1);
        EXPECT_EQ(game.IsVisible("UI_MuseumUpgrade/MapImage"), row.UnlockType == 2);
        // When the level unlocks neither a visitor nor a map, there is no picture and the body
        // moves to -100.
        EXPECT_EQ(game.Find("UI_MuseumUpgrade/Body").LocalPosition().y, row.UnlockType == 0 ? -100 : 0);
        if (row.UnlockType == 1) {
            EXPECT_EQ(game.Find("UI_MuseumUpgrade/Visitor").Get<Rig>().Skin(),
                      Player().GetCustomerConfigDate(row.UnlockCustomer)->icon);
            kinds.push_back(row.UnlockCustomer);
        }
        if (row.UnlockType == 2) {
            // Maps are numbered from 1, so map 1 takes the picture at index 0; at() throws if the
            // table names a map beyond the four listed.
            const std::string& picture = mapPictures.at(static_cast<std::size_t>(row.UnlockMap - 1));
            EXPECT_EQ(game.Find("UI_MuseumUpgrade/MapImage").Get<Image>().GetSprite(),
                      game.GetWorld().FindSprite(picture));
        }
        // Read before the tap, because Accept applies the unlocks at once and the checks compare
        // against the state before it.
        const int maps = Player().GetMapLevel(), stands = OpenStands();
        Accept();
        diamonds += row.ItemType[1];
        EXPECT_EQ(Player().GetMapLevel(), row.UnlockType == 2 ? row.UnlockMap : maps);
        // A stand opens just when one is assigned to the level reached, and then the count rises
        // by exactly one.
        EXPECT_EQ(OpenStands(), stands + (Treasures().GetShowTableDataByLevel(level + 1) ? 1 : 0));
    }

    // From here on the values are those that came back from the save.
    Restart();
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("UI_MuseumUpgrade")) << "the last level has no next, however full its bar";
    EXPECT_EQ(Player().AccountLvl(), top);
    EXPECT_EQ(Player().Diamond(), diamonds);
    EXPECT_EQ(Player().GetMapLevel(), 4);
    EXPECT_EQ(OpenStands(), 6);
    EXPECT_EQ(Player().getAchieveCountByType(eAchieveType::Level_N), levelsCounted + top - 1);
    for (const int kind : kinds) EXPECT_TRUE(Player().isHaveGuestInDic(kind)) << kind;
}

TEST_F(MuseumLevels, QuittingBeforeOrJustAfterTheTapNeitherLosesNorDoublesALevel) {
    Player().SetAccountLvl(10);  // then come a stand and a map
    const double gold = Player().Gold(), diamonds = Player().Diamond();
    const int maps = Player().GetMapLevel(), stands = OpenStands();
    // Makes two levels due, so the second announcement has to survive the restarts of the first.
    Earn(12);
    for (const int level : {10, 11}) {
        AwaitLevelUp();
        // Quits with the panel open. The level must not have been applied, and the announcement
        // has to come again.
        Restart();
        EXPECT_EQ(Player().AccountLvl(), level);
        AwaitLevelUp();
        Accept();
        // Quits straight after the tap, while the reward may still be flying; the level has to be
        // kept, and the sums are checked after the loop.
        Restart();
        EXPECT_EQ(Player().AccountLvl(), level + 1);
    }
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("UI_MuseumUpgrade"));
    // Each level was announced twice, but its reward is in the sum once.
    EXPECT_EQ(Player().Gold(), gold + Row(10).ItemType[0] + Row(11).ItemType[0]);
    EXPECT_EQ(Player().Diamond(), diamonds + Row(10).ItemType[1] + Row(11).ItemType[1]);
    EXPECT_EQ(Player().GetMapLevel(), maps + 1);
    EXPECT_EQ(OpenStands(), stands + 1);
}

TEST_F(MuseumLevels, ANewMapStartsItsTutorialStepAndTheNextLevelWaitsForThat) {
    // Removes the record of this step from the live save, so that the map opened by the next level
    // starts it again.
    const_cast<PlayerStoreData&>(Player().Data()).dicGuideData.erase(Lesson::kNewMap);
    Player().SetAccountLvl(5);
    Earn(7);
    AwaitLevelUp();
    Accept();
    game.Wait(2);
    ASSERT_NE(Tutorial::Open(), nullptr);
    EXPECT_EQ(Tutorial::Open()->GetmGuideId(), Lesson::kNewMap);
    EXPECT_FALSE(game.IsVisible("UI_MuseumUpgrade"));
    // The level bar must not open its reward panel during the step either.
    Panels().GetUI<MoneyBar>()->onClickLvlBar();
    EXPECT_FALSE(game.IsVisible("UI_LvlUpGrade"));

    // Finishing the step releases level 7, which has been due since Earn(7).
    Tutorial::Open()->OnClickBtnClickGuide();
    AwaitLevelUp();
    Accept();
    EXPECT_EQ(Player().AccountLvl(), 7);
}

TEST_F(MuseumLevels, TheLevelRewardIsMultipliedOnlyForAVideoOrAfterATutorial) {
    const double reward = Player().getLvlUpgradeReward();
    const int rate = GameModuleManager::GlobalData().LvlUpgradeRate;
    // Opens the reward panel, taps the given button, reports a finished video if asked to, and
    // returns the gold that came in within three seconds.
    const auto paidBy = [this](const char* button, bool videoEnds) {
        const double before = Player().Gold();
        game.Open("UI_LvlUpGrade");
        game.Wait(0.5F);
        EXPECT_EQ(game.IsVisible("UI_LvlUpGrade/Free"), *Tutorial::mIsInGuide);
        game.Tap(button);
        if (videoEnds) SDKManager::Instance().RewardCallback("", "", 0);
        game.Wait(3);
        return Player().Gold() - before;
    };
    // Asking for a video without finishing it pays nothing, going back pays the plain reward, and
    // a finished video pays it times the rate.
    EXPECT_EQ(paidBy("UI_LvlUpGrade/DoubleBtn", false), 0);
    EXPECT_EQ(paidBy("UI_LvlUpGrade/BackBtn", false), reward);
    EXPECT_EQ(paidBy("UI_LvlUpGrade/DoubleBtn", true), reward * rate);
    *Tutorial::mIsInGuide = true;
    // With the tutorial flag set, the same button pays the multiplied reward with no video at all.
    EXPECT_EQ(paidBy("UI_LvlUpGrade/DoubleBtn", false), reward * rate);
    EXPECT_FALSE(game.IsVisible("UI_LvlUpGrade"));
    // Four visits to this panel have paid gold without raising the level, which takes the other
    // panel.
    EXPECT_EQ(Player().AccountLvl(), 1);
}

// Bases are built in the order listed. WithSpeaker comes first so that the speaker exists before
// the MuseumLevels constructor starts a game with it.
class LevelSounds : public WithSpeaker, public MuseumLevels {
protected:
    LevelSounds() : MuseumLevels(Listening()) {}
};

TEST_F(LevelSounds, TheJinglePlaysWhenTheFullBarIsTappedAndNotWhenALevelIsAnnounced) {
    Earn(2);
    AwaitLevelUp();
    EXPECT_THAT(speaker.heard, testing::Not(testing::HasSubstr("Gallery_upgrade")));
    // Announcing the level empties the bar; without the announcement it is full.
    Panels().CloseUI(LayerMenue::Museum);
    game.Find("LevelSlider").Get<Slider>().SetValue(1);
    Panels().GetUI<MoneyBar>()->onClickLvlBar();
    EXPECT_TRUE(game.IsVisible("UI_LvlUpGrade"));
    EXPECT_THAT(speaker.heard, testing::HasSubstr("Gallery_upgrade"));
}

}  // namespace
