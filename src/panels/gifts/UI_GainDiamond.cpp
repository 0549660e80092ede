/*
 * Shows the range of possible diamond gifts and, after a video, draws one by weight. AdsDCount and
 * AdsDWeight are parallel lists: entry i of one belongs to entry i of the other. Grant rolls
 * against the sum of the weights, GiftFor turns the roll into an amount, and the icon drop
 * delivers it.
 */
#include "panels/gifts/UI_GainDiamond.h"

#include <numeric>

#include <fmt/core.h>

#include "config/SettingTables.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Text.h"
#include "framework/adverts/SDKManager.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/modules/PlayerAccount.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"

namespace {

constexpr SDKManager::VideoEvents kVideoEvents{EventId::ClickNum_AddDiamond, EventId::AddDiamondAdsSucceed,
                                               EventId::AddDiamondAdsClose, EventId::AddDiamondAdsDefeat};

}  // namespace

void UI_GainDiamond::Describe(Bindings<UI_GainDiamond>& bind) {
    bind.Field("txtReward", &UI_GainDiamond::txtReward);
    bind.Handler("OnClickBtnGain", &UI_GainDiamond::OnClickBtnGain);
    bind.Handler("OnClickBtnClose", &UI_GainDiamond::OnClickBtnClose);
}

void UI_GainDiamond::Enter() {
    const std::vector<int>& gifts = GameModuleManager::GlobalData().AdsDCount;
    // The first and last gifts stand for the range, which holds only while the table lists the
    // gifts in ascending order.
    const int smallest = gifts.empty() ? 0 : gifts.front();
    const int largest = gifts.empty() ? 0 : gifts.back();
    // The pattern comes from the translation and is unknown when compiling, hence fmt::runtime; it
    // is filled with the smaller number first.
    txtReward->SetText(fmt::format(fmt::runtime(Localised("str_ads_gain_diamonds")), smallest, largest));
    PlayPopUpAnimation(Find("tipsPanel"));
}

void UI_GainDiamond::OnClickBtnGain() {
    PlaySound(Click::kAction);
    SDKManager::Instance().OfferVideo(kVideoEvents, WhileAlive([this] { Grant(); }));
}

void UI_GainDiamond::OnClickBtnClose() {
    PlaySound(Click::kClose);
    UIManager::Instance().CloseUI(Layer());
}

int UI_GainDiamond::GiftFor(const GlobalConfigData& global, int roll) {
    int total = 0;
    for (std::size_t i = 0; i < global.AdsDWeight.size() && i < global.AdsDCount.size(); ++i) {
        // With weights 50, 30, 20 and gifts 5, 10, 20, a roll of 60 passes over 50, is reached at
        // 80 and gives 10. The loop ends with the shorter list.
        total += global.AdsDWeight[i];
        if (total >= roll) return global.AdsDCount[i];
    }
    return 0;
}

void UI_GainDiamond::Grant() {
    UIManager::Instance().CloseUI(Layer());
    const GlobalConfigData& global = GameModuleManager::GlobalData();
    const int roll = Chance().Range(0, std::accumulate(global.AdsDWeight.begin(), global.AdsDWeight.end(), 0));
    UIManager::Instance().DropIcon(Object(), ePlayerItem::Diamond, GiftFor(global, roll));
}
