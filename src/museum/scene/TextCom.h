#pragma once

#include <string>

#include "engine/ui/Text.h"

/// A label of the interface that hangs over somebody's head.
class TextCom final : public Component {
public:
    void OnCreated() override;

    void FollowActor(Vec3 followPos);
    void UpdateText(std::string currentValue) { text->SetText(std::move(currentValue)); }
    void Release();

private:
    Ref<Text> text;
};
