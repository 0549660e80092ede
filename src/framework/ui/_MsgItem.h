#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class Drawable;
class Text;

/// One floating tip: it appears, rises while it fades, and goes back to the tip manager.
class _MsgItem final : public Component {
public:
    void OnCreated() override;

    void Show(const std::string& msg, float delayTime);
    void MoveUp();
    void Dispose();

private:
    Routine DelayMove(std::string msg, float delayTime);
    void SetAlpha(float alpha);

    Vec3 initPos{0};
    std::vector<Ref<Drawable>> graphics;
    Ref<Text> txtMsg;
};
