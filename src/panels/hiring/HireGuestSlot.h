#pragma once

#include "framework/widgets/UIItemData.h"
#include "framework/widgets/UIItemDragSlot.h"

class Rig;
class Text;
struct CustomerConfigData;

/// One place in a grid of hired visitors.
struct HireGuestData : UIItemData {
    int mIndex = 0;
    /// Two visitors have just been merged here.
    bool needUpAni = false;
    /// Null for an empty place.
    const CustomerConfigData* mGuestInfo = nullptr;
};

/// Shows a hired visitor with its level and bonus, to be dragged onto its like. No screen has such a grid while hiring
/// is closed.
class HireGuestSlot final : public UIItemDragSlot {
public:
    static void Describe(Bindings<HireGuestSlot>& bind);
    void OnCreated() override;
    void OnReset() override;

    /// The labels and the figure; an empty place shows neither.
    void setGuestUIVisable(bool visible, const HireGuestData& data);
    void setGuestSkeVisable(bool visible, const HireGuestData& data);
    /// The hint that it can be merged.
    void setCanUpAniVisable(bool visible);

private:
    void OnMerged();

    Ref<Rig> mSkeUp;
    Ref<Rig> mSkeCanUp;
    Ref<Rig> mSkeGuest;
    Ref<SceneObject> mObjBu;
    Ref<Text> mTxtEffect;
    Ref<Text> mTxtLvl;
};
