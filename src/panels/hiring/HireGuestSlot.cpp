/*
 * Draws one place of the grid from its HireGuestData, either at once or after a merge animation.
 * OnReset chooses between the two; after a merge the figure is shown first, and the labels follow
 * when mSkeUp completes and calls OnMerged.
 */
#include "panels/hiring/HireGuestSlot.h"

#include <fmt/core.h>

#include "config/MuseumTables.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Text.h"
#include "framework/display/Portrait.h"

void HireGuestSlot::Describe(Bindings<HireGuestSlot>& bind) {
    bind.Base<UIItemDragSlot>();
    bind.Field("mSkeUp", &HireGuestSlot::mSkeUp);
    bind.Field("mSkeCanUp", &HireGuestSlot::mSkeCanUp);
    bind.Field("mSkeGuest", &HireGuestSlot::mSkeGuest);
    bind.Field("mObjBu", &HireGuestSlot::mObjBu);
    bind.Field("mTxtEffect", &HireGuestSlot::mTxtEffect);
    bind.Field("mTxtLvl", &HireGuestSlot::mTxtLvl);
}

void HireGuestSlot::OnCreated() {
    UIItemDragSlot::OnCreated();
    mSkeUp->onComplete.Set(WhileAlive([this] { OnMerged(); }));
}

void HireGuestSlot::OnReset() {
    UIItemDragSlot::OnReset();
    auto* data = GetItemData<HireGuestData>();
    if (!data) return;
    setCanUpAniVisable(false);
    // Reading the flag also clears it in the item data, so a later reset with the same data does
    // not play the merge again.
    const bool merging = std::exchange(data->needUpAni, false);
    mSkeUp->Object().SetActive(merging);
    // During a merge this hides the labels and the figure together, so the figure has to be
    // switched on again below, after this call.
    setGuestUIVisable(!merging, *data);
    if (!merging) return;
    mSkeUp->Play("hecheng");
    setGuestSkeVisable(true, *data);
}

void HireGuestSlot::setGuestUIVisable(bool visible, const HireGuestData& data) {
    // Hidden and empty places both end up as a null guest, so one test covers the two cases.
    const CustomerConfigData* guest = visible ? data.mGuestInfo : nullptr;
    for (SceneObject* label : {mObjBu.Get(), &mTxtEffect->Object(), &mTxtLvl->Object()})
        label->SetActive(guest != nullptr);
    if (guest) {
        // effectValue is a factor, and only the part above 1 is shown: 1.25 reads "+25%".
        mTxtEffect->SetText(fmt::format("+{:.0f}%", (guest->effectValue - 1) * 100));
        mTxtLvl->SetText(Localised("str_lv") + std::to_string(guest->level));
    }
    setGuestSkeVisable(visible, data);
}

void HireGuestSlot::setGuestSkeVisable(bool visible, const HireGuestData& data) {
    const CustomerConfigData* guest = visible ? data.mGuestInfo : nullptr;
    mSkeGuest->Object().SetActive(guest != nullptr);
    if (!guest) return;
    ShowPortrait(*mSkeGuest, guest->icon);
    mSkeGuest->Play("stand", true);
}

void HireGuestSlot::setCanUpAniVisable(bool visible) {
    mSkeCanUp->Object().SetActive(visible);
    if (visible) mSkeCanUp->Play("animation", true);
}

void HireGuestSlot::OnMerged() {
    mSkeUp->Object().Hide();
    // The place may have lost its data or be in the middle of a drag when the animation ends; then
    // the labels are not brought back here.
    if (const auto* data = GetItemData<HireGuestData>(); data && !IsDragging()) setGuestUIVisable(true, *data);
}
