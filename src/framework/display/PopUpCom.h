#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Callback.h"

struct Sprite;

/// A bubble with a face that hangs over an actor until it is tapped.
class PopUpCom final : public Component {
public:
    void OnCreated() override;

    void ShowSantaClausPop(int faceType, Callback<> callback);
    /// Null when there is no such face.
    static const Sprite* GetFaceSprite(int type);

    /// Calls back, and the bubble is gone.
    void ClickHander();
    void Release();
    void FellowActor(Vec3 fellowPos) { Object().SetPosition(fellowPos); }

private:
    Callback<> clickCallback;
};
