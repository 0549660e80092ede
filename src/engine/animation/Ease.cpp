/*
 * Turns a share of time into a share of the way by looking up a curve in a table. Each basic shape
 * is written once in its accelerating form, and the templates Out and InOut derive the other forms
 * from it. The table's row order ties it to the enum, both when a curve is evaluated and when a
 * name is looked up.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <iterator>

#include "engine/core/Math.h"

namespace {

using Curve = float (*)(float);

float Straight(float t) {
    return t;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
// Dips below 0 before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
// Callers must therefore accept shares outside 0 to 1.
float Back(float t) {
    return t * t * (2.70158F * t - 1.70158F);
}
float Elastic(float t) {
    return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75F) * 2 * kPi / 3);
}

float Bounce(float t) {
    const float x = (1 - t) * 2.75F;
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return 0.25F - Quad(x - 1.5F);
    return x < 2.5F ? 0.0625F - Quad(x - 2.25F) : 0.015625F - Quad(x - 2.625F);
}

// Plays a curve backwards and upside down, so it slows where `In` speeds up: Quad at 0.25 gives 1
// - 0.75² = 0.4375.
template <Curve In>
float Out(float t) {
    return 1 - In(1 - t);
}

// Squeezes `In` into the first half and its mirror image into the second; both give 0.5 in the
// middle if In(1) is 1.
template <Curve In>
float InOut(float t) {
    return t < 0.5F ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of `Ease`.
constexpr NamedCurve kCurves[] = {{"Linear", Straight},
                                  {"InSine", Sine},
                                  {"OutSine", Out<Sine>},
                                  {"InOutSine", InOut<Sine>},
                                  {"InQuad", Quad},
                                  {"OutQuad", Out<Quad>},
                                  {"InOutQuad", InOut<Quad>},
                                  {"InCubic", Cubic},
                                  {"OutCubic", Out<Cubic>},
                                  {"InOutCubic", InOut<Cubic>},
                                  {"InQuart", Quart},
                                  {"OutQuart", Out<Quart>},
                                  {"InOutQuart", InOut<Quart>},
                                  {"InBack", Back},
                                  {"OutBack", Out<Back>},
                                  {"InOutBack", InOut<Back>},
                                  {"OutElastic", Out<Elastic>},
                                  {"OutBounce", Out<Bounce>}};

}  // namespace

float Eased(Ease ease, float t) {
    // Pins both ends exactly, which the curves alone do not: Elastic at 0 is about -0.0005.
    if (t <= 0 || t >= 1) return Clamp01(t);
    return kCurves[static_cast<int>(ease)].curve(t);
}

// The match is exact, including case, and the row's position becomes the enum value.
std::optional<Ease> EaseNamed(std::string_view name) {
    for (int i = 0; i < std::ssize(kCurves); ++i) {
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}
