/*
 * Opens a box and holds its contents until they are granted. `Draw` fetches and shows them, while
 * release, pause, quitting and a further `Draw` all lead to `Grant`. Whichever comes first hands
 * the list over and empties it, so the later ones do nothing. The accept button merely closes the
 * panel and leaves the granting to `Release`.
 */
#include "panels/events/UI_MakePropEvent.h"

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "config/TreasureTables.h"
#include "engine/scene/Bindings.h"
#include "framework/resources/AudioManager.h"
#include "museum/events/BaoXiangEffectManager.h"
#include "museum/events/EventManager.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/events/EventPicture.h"
#include "panels/events/RewardRows.h"

namespace {

/// An exhibit that the player owns already gives way to its unlock award.
EffectInfo WithoutDuplicate(EffectInfo reward) {
    const ItemConfigData& item = Table<ItemConfigDatabase>().Require(reward.EffectID);
    if (EffectCode{item.ItemEffect} != EffectCode::Exhibit) return reward;
    const TreasureData* exhibit = TreasureManager::Instance().GetTreasureDataByID(item.ItemValue);
    // An exhibit without a record, or one not yet owned, is granted as it is.
    if (!exhibit || exhibit->IsHave != 1) return reward;
    const std::vector<int>& award = Table<TreasureConfigDatabase>().Require(item.ItemValue).UnlockAwrad;
    // The award's first two numbers are an item and an amount, so {4001, 20} becomes 20 of item
    // 4001. A shorter award throws.
    return {award.at(0), award.at(1)};
}

}  // namespace

void UI_MakePropEvent::Describe(Bindings<UI_MakePropEvent>& bind) {
    bind.Handler("OnClickDoubleLefts", &UI_MakePropEvent::OnClickDoubleLefts);
}

void UI_MakePropEvent::Release() {
    Grant();
    EventPanel::Release();
}

// A paused program may never be resumed.
void UI_MakePropEvent::OnPause(bool paused) {
    if (paused) OnQuit();
}

void UI_MakePropEvent::OnQuit() {
    Grant();
    // Must follow `Grant`, or these rewards would not be there yet to settle.
    BaoXiangEffectManager::Instance().Settle();
}

void UI_MakePropEvent::OnClickDoubleLefts() {
    PlaySound(Click::kClose);
    Close();
}

void UI_MakePropEvent::Draw() {
    // Another box may still be on show.
    Grant();
    const auto* box = param.AtOr<const BoxConfigData*>(0, nullptr);
    // Fails while the list is still empty, so the closing panel has nothing to grant.
    if (!box) Fail("the box to be opened has no row");
    EffectInfoList = EventManager::Instance().GetBaoXiangEffect(box->ID);
    // Replaced before the list is shown, so the player sees the same rewards that are granted
    // later.
    for (EffectInfo& reward : EffectInfoList) reward = WithoutDuplicate(reward);

    ShowTexts("打开宝箱", box->Des);
    Find<RewardRows>("Conter").Show(EffectInfoList);
    // The box's id is also its key in the item table. If no item has it, the picture stays empty.
    Illustration().ShowOutcome(kMuseumEvent, Table<ItemConfigDatabase>().GetDataByKey(box->ID), true);
}

void UI_MakePropEvent::Grant() {
    // `exchange` empties the member before the call begins, so a `Grant` reached during it finds
    // nothing left to pay.
    if (!EffectInfoList.empty()) BaoXiangEffectManager::Instance().CreateEventEffect(std::exchange(EffectInfoList, {}));
}
