#pragma once

#include <optional>
#include <string_view>

/// How a movement is paced between its start and its end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};

/// The share of the way that is covered when the share `t` of the time has passed.
float Eased(Ease ease, float t);

/// The ease that layouts and rigs write as "OutBack" and the like.
std::optional<Ease> EaseNamed(std::string_view name);
