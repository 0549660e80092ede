#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class Text;

/// The time left until some moment, in the first text at or below its object. It may be told every frame, and writes
/// the text only when the second changes.
class Countdown final : public Component {
public:
    void OnCreated() override;
    void ShowTimeUntil(DateTime end);

private:
    Ref<Text> text;
    std::int64_t shownSeconds = -1;
};
