#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/services/Assets.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphEdge.h"

namespace {

/// Characters from the panels' titles and buttons.
constexpr std::u32string_view kCharacters = U"博物馆升级金币钻石宝物探险人物养成背包每日任务成就转盘设置领取确定取消";

const Font& TheFont() {
    static const FolderAssets assets(FolderAssets::BesideExecutable());
    static const Font font(assets, Font::Script::Simplified);
    return font;
}

// The argument is the size to the em, in pixels.
void DrawingAFill(benchmark::State& state) {
    const float size = static_cast<float>(state.range(0));
    for ([[maybe_unused]] const auto round : state) {
        for (const char32_t character : kCharacters) benchmark::DoNotOptimize(TheFont().Rasterise(character, size));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCharacters.size()));
}
BENCHMARK(DrawingAFill)->Arg(24)->Arg(32)->Arg(44);

// The arguments are the size to the em, in pixels, and the spread, in halves of a pixel.
void GrowingAnOutline(benchmark::State& state) {
    const float size = static_cast<float>(state.range(0));
    const float spread = static_cast<float>(state.range(1)) / 2;
    std::vector<GlyphImage> fills;
    for (const char32_t character : kCharacters) fills.push_back(TheFont().Rasterise(character, size));
    for ([[maybe_unused]] const auto round : state) {
        for (const GlyphImage& fill : fills) benchmark::DoNotOptimize(GrowGlyph(fill, spread));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fills.size()));
}
BENCHMARK(GrowingAnOutline)->ArgsProduct({{24, 32, 44}, {5, 8, 13}});

}  // namespace
