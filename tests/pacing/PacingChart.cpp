/*
 * Turns the samples of play-throughs into the text of an SVG with panels stacked from top to
 * bottom. Panels() describes what each panel shows: its title, its ticks and the curves as
 * functions of a sample. DrawPanel() draws one of them in coordinates of its own, and
 * DrawPacingChart() moves the result into place. The panels share one time axis, so a moment in
 * one can be compared with the same moment in the others.
 */
#include "pacing/PacingChart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <fmt/core.h>

#include "scenarios/bot/Pacing.h"

namespace {

constexpr double kWidth = 860;
constexpr double kLeft = 56;
constexpr double kRight = kWidth - 24;
// Has to hold a whole panel: the plot ends at 40 + 150 = 190 and the hour captions stand 18 below
// it, at 208.
constexpr double kPanelPitch = 220;
constexpr double kPlotTop = 40;
constexpr double kPlotHeight = 150;
constexpr std::size_t kMinutesPerPoint = 2;

// A style rule overrides an SVG attribute, so the polyline rule must not set a stroke colour, or
// the curves would lose their own.
constexpr const char* kStyle = R"(<style>
text { font: 12px sans-serif; fill: #6b5a4a }
.title { font: bold 14px sans-serif; fill: #3d2b1f }
line { stroke: #e6dccb }
polyline { fill: none; stroke-width: 1.5; stroke-opacity: 0.7; stroke-linejoin: round }
</style>
<rect width="100%" height="100%" fill="#fffaf0"/>
)";

struct Curve {
    const char* color;
    std::function<double(const Pacing::Sample&)> value;
};

// The first and last ticks also set the range of the plot, so there must be at least two, in
// rising order.
struct Panel {
    const char* title;
    /// Values and their captions, from the bottom of the plot to its top.
    std::vector<std::pair<double, const char*>> ticks;
    std::vector<Curve> curves;
};

// Raises amounts below 1 to 1, so an empty purse gives 0 and not minus infinity; 1,000,000 gives
// 6.
double Digits(double gold) {
    return std::log10(std::max(gold, 1.0));
}

std::vector<Panel> Panels() {
    using Sample = Pacing::Sample;
    // The gold ticks are powers of ten, to match Digits: 3 stands for 1K. Curves are drawn in
    // their order here, so the earned gold lies over the purse.
    return {
        {"Museum level",
         {{0, "0"}, {5, "5"}, {10, "10"}, {15, "15"}, {20, "20"}, {25, "25"}},
         {{"#c8452c", &Sample::level}}},
        {"Exhibits owned", {{0, "0"}, {6, "6"}, {12, "12"}, {18, "18"}}, {{"#1f8a80", &Sample::exhibits}}},
        {R"(Gold <tspan fill="#b97a00">earned so far</tspan> and <tspan fill="#7a63b8">in the purse</tspan>)",
         {{3, "1K"}, {5, "100K"}, {7, "10M"}, {9, "1B"}},
         {{"#7a63b855", [](const Sample& sample) { return Digits(sample.gold); }},
          {"#b97a00", [](const Sample& sample) { return Digits(sample.goldEarned); }}}},
    };
}

std::string DrawPanel(const Panel& panel, std::span<const Pacing> plays, int hours) {
    const double low = panel.ticks.front().first;
    const double high = panel.ticks.back().first;
    const auto x = [hours](double minute) { return kLeft + (kRight - kLeft) * minute / (60 * hours); };
    // SVG counts y downwards, hence the subtraction from high: on the gold panel, 6 lies halfway
    // between 3 and 9, at 40 + 150 * 3 / 6 = 115. Values under the lowest tick stay on the bottom
    // line.
    const auto y = [=](double value) { return kPlotTop + kPlotHeight * (high - std::max(value, low)) / (high - low); };

    std::string svg = fmt::format("<text class=\"title\" x=\"{}\" y=\"26\">{}</text>\n", kLeft, panel.title);
    for (const auto& [value, caption] : panel.ticks) {
        svg += fmt::format("<line x1=\"{0}\" x2=\"{1}\" y1=\"{2:.0f}\" y2=\"{2:.0f}\"/>\n", kLeft, kRight, y(value));
        svg += fmt::format("<text x=\"{}\" y=\"{:.0f}\" text-anchor=\"end\">{}</text>\n", kLeft - 8, y(value) + 4,
                           caption);
    }
    for (int hour = 0; hour <= hours; ++hour) {
        svg +=
            fmt::format("<line x1=\"{0:.0f}\" x2=\"{0:.0f}\" y1=\"{1}\" y2=\"{2}\"/>\n", x(60 * hour), y(high), y(low));
        svg += fmt::format("<text x=\"{:.0f}\" y=\"{}\" text-anchor=\"middle\">{} h</text>\n", x(60 * hour),
                           y(low) + 18, hour);
    }
    for (const Curve& curve : panel.curves) {
        for (const Pacing& play : plays) {
            svg += fmt::format("<polyline stroke=\"{}\" points=\"", curve.color);
            // The bound reaches past the end so that the last sample is always drawn: 4 samples
            // give the minutes 0, 2 and 4, and the 4 is cut to 3. A play needs at least one
            // sample.
            for (std::size_t minute = 0; minute < play.samples.size() + kMinutesPerPoint - 1;
                 minute += kMinutesPerPoint) {
                const std::size_t at = std::min(minute, play.samples.size() - 1);
                svg += fmt::format("{:.0f},{:.0f} ", x(static_cast<double>(at)), y(curve.value(play.samples[at])));
            }
            svg += "\"/>\n";
        }
    }
    return svg;
}

}  // namespace

std::string DrawPacingChart(std::span<const Pacing> plays) {
    const std::vector<Panel> panels = Panels();
    // The longest play sets the time axis, rounded up to whole hours. There must be at least one
    // play.
    const int hours = static_cast<int>(std::ceil(std::ranges::max(plays, {}, &Pacing::minutes).minutes / 60));
    std::string svg = fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\">\n{}", kWidth,
                                  kPanelPitch * static_cast<double>(panels.size()), kStyle);
    double top = 0;
    for (const Panel& panel : panels) {
        svg += fmt::format("<g transform=\"translate(0 {})\">\n{}</g>\n", top, DrawPanel(panel, plays, hours));
        top += kPanelPitch;
    }
    return svg + "</svg>\n";
}
