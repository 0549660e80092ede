/*
 * Offers a video and, when it has been earned, moves the end of the doubled income further into
 * the future. PlayerModule holds that end as a point in time, and the interface is told by events
 * to read it again. The reward callback is tied to the panel's life, because Grant uses the panel.
 */
#include "panels/gifts/UI_DoubleIncome.h"

#include <algorithm>

#include "config/SettingTables.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Text.h"
#include "framework/adverts/SDKManager.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/time/TimeDifferenceManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Saturate.h"
#include "museum/player/PlayerModule.h"

namespace {

constexpr SDKManager::VideoEvents kVideoEvents{EventId::ClickNum_DoubleAds, EventId::DoubleAdsSucceed,
                                               EventId::DoubleAdsClose, EventId::DoubleAdsDefeat};

}  // namespace

void UI_DoubleIncome::Describe(Bindings<UI_DoubleIncome>& bind) {
    bind.Field("mTxtLastTime", &UI_DoubleIncome::mTxtLastTime);
    bind.Handler("OnClickBtnClose", &UI_DoubleIncome::OnClickBtnClose);
    bind.Handler("OnClickBtnDouble", &UI_DoubleIncome::OnClickBtnDouble);
}

void UI_DoubleIncome::Enter() {
    // Only the text uses the value cut to the range of int; Grant adds the configured seconds as
    // they are.
    const int seconds = SaturateToInt(GameModuleManager::GlobalData().DoubleIncomeEffLast);
    mTxtLastTime->SetText(Localised("str_double_income_desc", std::to_string(seconds)));
    PlayPopUpAnimation(Find("tipsPanel"));
}

void UI_DoubleIncome::OnClickBtnClose() {
    PlaySound(Click::kClose);
    BackToUI();
    UIManager::Instance().SendUIEvent(GameEvent::REFRESH_DOUBLE_CD);
}

void UI_DoubleIncome::OnClickBtnDouble() {
    PlaySound(Click::kAction);
    SDKManager::Instance().OfferVideo(kVideoEvents, WhileAlive([this] { Grant(); }));
}

void UI_DoubleIncome::Grant() {
    auto& player = Module<PlayerModule>();
    // Extends a spell that is still running and otherwise starts from now. With 600 seconds per
    // video, 120 seconds left become 720, while a spell that ended long ago gives 600.
    const DateTime start = std::max(player.DoubleIncomeTime(), TimeDifferenceManager::GetWebTime());
    player.SetDoubleIncomeTime(start + TimeSpan::FromSeconds(GameModuleManager::GlobalData().DoubleIncomeEffLast));
    UIManager::Instance().SendUIEvent(GameEvent::REFRESH_DOUBLE_CD);
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_MAIN_DOUBLEINCOME);
    BackToUI();
}
