/*
 * Offers the level reward in two sizes. Enter fills the texts from the player's current level and
 * decides whether the larger reward is free or costs a video. Both buttons end in doVideoSuc,
 * directly or through the video's callback, and that method closes the panel, drops the gold and
 * logs the level.
 */
#include "panels/levels/UI_LvlUpGrade.h"

#include <fmt/core.h>

#include "config/SettingTables.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Text.h"
#include "framework/adverts/SDKManager.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Tutorial.h"
#include "museum/player/PlayerModule.h"

namespace {

constexpr SDKManager::VideoEvents kVideoEvents{.click = EventId::ClickNum_UpgradeX3,
                                               .succeed = EventId::UpgradeX3AdsSucceed,
                                               .close = EventId::UpgradeX3AdsClose,
                                               .defeat = EventId::UpgradeX3AdsDefeat};

}  // namespace

void UI_LvlUpGrade::Describe(Bindings<UI_LvlUpGrade>& bind) {
    bind.Field("oldText", &UI_LvlUpGrade::oldText);
    bind.Field("newText", &UI_LvlUpGrade::newText);
    bind.Field("rewardText", &UI_LvlUpGrade::rewardText);
    bind.Field("btnText", &UI_LvlUpGrade::btnText);
    bind.Field("mObjFree", &UI_LvlUpGrade::mObjFree);
    bind.Field("mObjAds", &UI_LvlUpGrade::mObjAds);
    bind.Handler("OnClickBtnBack", &UI_LvlUpGrade::OnClickBtnBack);
    bind.Handler("OnClickBtnDouble", &UI_LvlUpGrade::OnClickBtnDouble);
}

void UI_LvlUpGrade::Init() {
    SetLayer(LayerMenue::UI);
}

void UI_LvlUpGrade::Enter() {
    // Copied once on entry, so the button that is shown and the branch taken on a click agree even
    // if the guide ends while the panel is open.
    mIsFree = *Tutorial::mIsInGuide;
    const PlayerModule& player = Module<PlayerModule>();
    oldText->SetText(Localised("str_lv") + std::to_string(player.AccountLvl()));
    newText->SetText(Localised("str_lv") + std::to_string(player.AccountLvl() + 1));
    rewardText->SetText(GameModuleManager::CountToKorM(player.getLvlUpgradeReward()));
    mObjFree->SetActive(mIsFree);
    mObjAds->SetActive(!mIsFree);
    btnText->SetText(fmt::format("X {}", GameModuleManager::GlobalData().LvlUpgradeRate));
    PlayPopUpAnimation(Find("tipsPanel"));
}

void UI_LvlUpGrade::OnClickBtnBack() {
    PlaySound(Click::kClose);
    doVideoSuc(false);
}

void UI_LvlUpGrade::OnClickBtnDouble() {
    PlaySound(Click::kAction);
    // In the guide the larger reward is paid at once, and no video is offered.
    if (mIsFree) return doVideoSuc(true);
    SDKManager::Instance().OfferVideo(kVideoEvents, WhileAlive([this] { doVideoSuc(true); }));
}

void UI_LvlUpGrade::doVideoSuc(bool isDouble) {
    UIManager& panels = UIManager::Instance();
    // The panel's own Object() is still used below as the source of the dropped icons, so closing
    // must not destroy it.
    panels.CloseUI(Layer());
    const PlayerModule& player = Module<PlayerModule>();
    // With a reward of 500 and an LvlUpgradeRate of 3, the plain button drops 500 and the other
    // one 1500. The rate is the same setting that Enter prints after the X.
    const int rate = isDouble ? GameModuleManager::GlobalData().LvlUpgradeRate : 1;
    panels.DropIcon(Object(), ePlayerItem::Gold, player.getLvlUpgradeReward() * rate);
    SDKManager::LogEvent(EventId::UpMuseumLv, std::to_string(player.AccountLvl()));
}
