#pragma once

#include "engine/scene/Component.h"

/// A component that redraws itself at most once a frame, however often it is marked. A new one is marked.
class DirtyNode : public Component {
public:
    void OnFrame() override {
        if (mDirty) Dirty(true);
    }

    virtual void Dirty(bool isRightNow = false) {
        mDirty = !isRightNow;
        if (isRightNow) OnReset();
    }

    virtual void OnReset() {}

private:
    bool mDirty = true;
};
