/*
 * Runs the sign-in calendar from the player's count of claimed days. OnReset derives everything
 * from that count: the row to claim next, the state of each card and which button shows. Both
 * buttons end in Claim, which refuses a second gift on the same day, pays through
 * doGetSingleInReward and then reports the sign-in as a task. Init must come first, since it
 * collects the cards and the player module that the rest uses.
 */
#include "panels/gifts/UI_SingleIn.h"

#include <cmath>

#include "config/ConfigDataManager.h"
#include "config/ProgressTables.h"
#include "config/SettingTables.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/adverts/SDKManager.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"

namespace {

constexpr SDKManager::VideoEvents kVideoEvents{EventId::ClickNum_SignInX2, EventId::SignInX2AdsSucceed,
                                               EventId::SignInX2AdsClose, EventId::SignInX2AdsDefeat};

ePlayerItem CurrencyOf(const SingleInConfigData& day) {
    return static_cast<ePlayerItem>(day.itemType);
}

}  // namespace

void UI_SingleIn::Describe(Bindings<UI_SingleIn>& bind) {
    bind.Field("mBtnGetAds", &UI_SingleIn::mBtnGetAds);
    bind.Field("mBtnTxtGetAds", &UI_SingleIn::mBtnTxtGetAds);
    bind.Field("mBtnGet", &UI_SingleIn::mBtnGet);
    bind.Field("mBtHavenGet", &UI_SingleIn::mBtHavenGet);
    bind.Field("confetti", &UI_SingleIn::confetti);
    bind.Handler("OnClickBtnClose", &UI_SingleIn::OnClickBtnClose);
    bind.Handler("OnClickBtnGet", &UI_SingleIn::OnClickBtnGet);
    bind.Handler("OnClickBtnGetDouble", &UI_SingleIn::OnClickBtnGetDouble);
}

void UI_SingleIn::Init() {
    SetLayer(LayerMenue::UI);
    mPlayerModule = &Module<PlayerModule>();
    const SceneObject& days = Find("Days");
    // Cards are found by name, Day1 onwards, so entry 0 of each list belongs to Day1 whatever the
    // order of the children. The six lists grow together and share one index.
    for (int number = 1; number <= days.ChildCount(); ++number) {
        SceneObject& card = days.Find("Day" + std::to_string(number));
        mListTxtDay.emplace_back(card.Find<Text>("Label"));
        mListObjSingled.emplace_back(card.Find("Claimed"));
        mListImgReward.emplace_back(card.Find<Image>("Icon"));
        mListTxtRewardValue.emplace_back(card.Find<Text>("Amount"));
        mListBgToday.emplace_back(card.Find("Today"));
        bgImageList.emplace_back(card.Find("Shade"));
    }
}

void UI_SingleIn::Enter() {
    confetti->Hide();
    OnReset();
    PlayPopUpAnimation(Find("BgPanel"));
}

void UI_SingleIn::OnReset() {
    const auto& days = Table<SingleInConfigDatabase>().FindAll();
    const bool signedIn = mPlayerModule->isHaveSingleInToday();
    // With seven days in the table, a count of 7 stays through the day of the last claim, so that
    // all cards still show as claimed. On the next day it goes back to 0 and the cycle starts
    // again.
    if (mPlayerModule->SingleInCount() >= std::ssize(days) && !signedIn) mPlayerModule->SetSingleInCount(0);

    // The key is one above the count: after 2 claimed days, row 3 is next. When the cycle is full
    // there is no such row, and the null pointer stops further claims.
    mConfig = Table<SingleInConfigDatabase>().GetDataByKey(mPlayerModule->SingleInCount() + 1);
    // Stops at the shorter of table and cards, so extra rows are not drawn and extra cards stay as
    // they are.
    for (std::size_t i = 0; i < days.size() && i < mListTxtDay.size(); ++i) ShowDay(i, *days[i]);

    mBtnTxtGetAds->SetText(Localised("str_get_x_n", std::to_string(GameModuleManager::GlobalData().SingleInAdsRate)));
    mBtnGet->SetActive(!signedIn);
    mBtHavenGet->SetActive(signedIn);
}

void UI_SingleIn::OnClickBtnClose() {
    PlaySound(Click::kClose);
    BackToUI();
}

void UI_SingleIn::OnClickBtnGet() {
    PlaySound(Click::kAction);
    Claim(false);
}

void UI_SingleIn::OnClickBtnGetDouble() {
    PlaySound(Click::kAction);
    // Checked before the video starts, so that nobody watches one for a gift that cannot be given.
    if (mPlayerModule->isHaveSingleInToday() || !mConfig) return;
    SDKManager::Instance().OfferVideo(kVideoEvents, WhileAlive([this] { Claim(true); }));
}

void UI_SingleIn::doGetSingleInReward(bool isDouble) {
    if (!mConfig) return;
    const int rate = isDouble ? GameModuleManager::GlobalData().SingleInAdsRate : 1;
    // The gift must be read from mConfig before OnReset, which moves mConfig on to the following
    // day.
    UIManager::Instance().DropIcon(Object(), CurrencyOf(*mConfig), AmountOf(*mConfig) * rate);
    mPlayerModule->SetSingleInCount(mPlayerModule->SingleInCount() + 1);
    // Follows the new count, so the cards and buttons already show this day as claimed.
    OnReset();
    confetti->Show();
    SDKManager::LogEvent(EventId::GetSingleInReward, std::to_string(mPlayerModule->SingleInCount()));
}

void UI_SingleIn::ShowDay(std::size_t index, const SingleInConfigData& day) {
    const bool claimed = day.DayCount <= mPlayerModule->SingleInCount();
    mListTxtDay[index]->SetText(Localised("str_n_Day", std::to_string(day.DayCount)));
    // Compares addresses, not contents, and so relies on both table queries handing out the same
    // row objects. After today's claim no card is marked, although mConfig already points to
    // tomorrow's.
    mListBgToday[index]->SetActive(&day == mConfig && !mPlayerModule->isHaveSingleInToday());
    mListObjSingled[index]->SetActive(claimed);
    bgImageList[index]->SetActive(claimed);
    mListImgReward[index]->SetSprite(ResourceManager::Instance().GetSpriteResource(day.itemIcon, ResourceType::Icon));
    mListImgReward[index]->SetNativeSize();
    // A claimed card keeps whatever amount text it had.
    if (claimed) return;
    // Diamonds are shown as a whole number, so 5.5 reads as 5.
    const double amount = CurrencyOf(day) == ePlayerItem::Diamond ? std::trunc(AmountOf(day)) : AmountOf(day);
    mListTxtRewardValue[index]->SetText("x" + GameModuleManager::CountToKorM(amount));
}

// Asks again, because a video may end after the plain gift has been taken.
void UI_SingleIn::Claim(bool isDouble) {
    if (mPlayerModule->isHaveSingleInToday()) return;
    doGetSingleInReward(isDouble);
    mPlayerModule->addTask(eTaskType::Sigin_N, 1);
}

double UI_SingleIn::AmountOf(const SingleInConfigData& day) const {
    // For gold, itemValue multiplies the player's online income, so the gift grows with the
    // museum: an income of 200 and a value of 30 give 6000. For other currencies it is the amount
    // itself.
    return CurrencyOf(day) == ePlayerItem::Gold ? mPlayerModule->OnlineIncome() * day.itemValue : day.itemValue;
}
