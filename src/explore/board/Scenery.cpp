#include "explore/board/Scenery.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/core/Random.h"
#include "explore/board/BoardPlan.h"

using namespace BoardMark;

namespace {

/// More than half of the tallest screen, in cells.
constexpr GridPoint kMargin{5, 9};
/// What the land outside the grid is planted with; repeats make a prop more likely.
constexpr std::string_view kWilderness = "TTTTTttbbrfg.";
/// How far below the middle of its square a prop has its foot.
constexpr float kFoot = 0.3F;

/// What a square of water shows: a deep spot, something afloat, or ripples.
constexpr float kDeepChance = 0.4F;
constexpr float kFloatChance = 0.2F;
constexpr int kFloatKinds = 3;
constexpr float kRippleChance = 0.7F;

/// Reads a plan square by square and places the sprites.
class Gardener {
public:
    Gardener(const BoardPlan& plan, Scenery& scenery) : plan(plan), scenery(scenery) {}

    void LayBeds() {
        for (const auto& cell : plan.cells) {
            if (!IsWater(cell.Point())) Lay("bed", cell.Point());
        }
    }

    /// Discs at every half step melt into one outline, because each layer is complete before the next begins.
    void PourWater() {
        std::vector<Vec2> banks;
        std::vector<Vec2> shallows;
        EachSquare([&](GridPoint square) {
            for (GridPoint half : {GridPoint{0, 0}, GridPoint{1, 0}, GridPoint{0, 1}, GridPoint{1, 1}}) {
                if (!AllWater(square, square + half) || AllWater(square - 1, square + half + 1)) continue;
                const Vec2 position = Vec2(square) + Vec2(half) * 0.5F + random.InUnitDisc() * 0.04F;
                shallows.push_back(position);
                if (!AllWater(square + half - 1, square + 1)) banks.push_back(position);
            }
        });
        for (Vec2 position : banks) Lay("shore", position);
        for (Vec2 position : banks) Lay("rim", position);
        for (Vec2 position : shallows) Lay("water", position);
        EachSquare([&](GridPoint square) {
            if (AllWater(square - 1, square + 1)) Lay("flood", square, Vec2(1.04F));
        });
    }

    void EnlivenWater() {
        EachSquare([&](GridPoint square) {
            if (AllWater(square, square + 1) && random.Value() < kDeepChance)
                Lay("deep", Vec2(square) + 0.5F, Vec2(1.3F));
        });
        EachSquare([&](GridPoint square) {
            if (IsWater(square) && !plan.CellAt(square)) Stir(square);
        });
    }

    void Plant() {
        EachSquare([&](GridPoint square) {
            if (IsWater(square)) return;
            const char mark = plan.Contains(square) ? plan.MarkAt(square) : Wilderness(square);
            if (IsOneOf(mark, kLandmarks)) Build(square, mark);
            if (PropName(mark).empty()) return;
            const float size = random.Range(0.92F, 1.08F);
            const Vec2 foot = Vec2(square) - Vec2(0, kFoot) + random.InUnitDisc() * Vec2(0.14F, 0.08F);
            scenery.standing.push_back({std::string(PropName(mark)), foot, {size, size}});
        });
        std::ranges::stable_sort(scenery.standing, std::greater{}, [](const auto& piece) { return piece.position.y; });
    }

private:
    template <class Visit>
    void EachSquare(Visit visit) const {
        for (int y = -kMargin.y; y < plan.size.y + kMargin.y; ++y) {
            for (int x = -kMargin.x; x < plan.size.x + kMargin.x; ++x) visit(GridPoint{x, y});
        }
    }

    bool MarkedWater(GridPoint square) const {
        return plan.MarkAt(glm::clamp(square, GridPoint(0), plan.size - 1)) == kWater;
    }

    bool IsWater(GridPoint square) const {
        if (MarkedWater(square)) return true;
        const auto bridges = [&](GridPoint across) {
            return MarkedWater(square + across) && MarkedWater(square - across);
        };
        return (bridges({1, 0}) || bridges({0, 1})) && plan.CellAt(square);
    }

    bool AllWater(GridPoint low, GridPoint high) const {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                if (!IsWater({x, y})) return false;
            }
        }
        return true;
    }

    /// Only every second square is planted, so that nothing seems to stand on the crown of the tree before it.
    char Wilderness(GridPoint square) {
        if ((square.x + square.y) % 2 != 0) return kGround;
        const bool wouldHideCell = plan.CellAt(square + GridPoint(0, 1)) != nullptr;
        return wouldHideCell ? kGround : random.Pick(kWilderness);
    }

    void Stir(GridPoint square) {
        const float luck = random.Value();
        const Vec2 position = Vec2(square) + random.InUnitDisc() * 0.1F;
        const bool openWater = AllWater(square - 1, square + 1);
        if (luck < (openWater ? kFloatChance / 4 : kFloatChance)) {
            Lay(fmt::format("float_{}", floats++ % kFloatKinds + 1), position);
        } else if (luck < kRippleChance) {
            Lay("ripple", position, {random.Value() < 0.5F ? -1 : 1, 1});
        }
    }

    /// A landmark is built once, from the bottom left square of its block.
    void Build(GridPoint square, char mark) {
        if (plan.MarkAt(square - GridPoint(1, 0)) == mark || plan.MarkAt(square - GridPoint(0, 1)) == mark) return;
        scenery.standing.push_back({fmt::format("landmark_{}", mark), Vec2(square) + Vec2(0.5F, -0.2F), Vec2(0.94F)});
    }

    void Lay(std::string_view part, Vec2 position, Vec2 scale = Vec2(1)) {
        scenery.flat.push_back({std::string(part), position, scale});
    }

    const BoardPlan& plan;
    Scenery& scenery;
    Random random{plan.cells.size()};
    int floats = 0;
};

}  // namespace

Scenery::Scenery(const BoardPlan& plan) : area{Vec2(-kMargin) - 0.5F, Vec2(plan.size + kMargin) - 0.5F} {
    Gardener gardener(plan, *this);
    gardener.LayBeds();
    gardener.PourWater();
    gardener.EnlivenWater();
    gardener.Plant();
}
