/*
 * Turns a board's text into scene objects. The plan is read and the scenery derived from it, then
 * two layers draw the flat and the standing pieces while each cell becomes an object of its own
 * between them. The returned MapSize carries the grid's size, the landscape and the ground sprite
 * to the caller. All sprites are found through ThemeSprite, which fails on a missing one.
 */
#include "explore/board/BoardLayout.h"

#include "engine/core/Error.h"
#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "engine/services/Assets.h"
#include "explore/board/BoardPlan.h"
#include "explore/board/GridItem.h"
#include "explore/board/Scenery.h"

namespace {

// The scene's layout lists all the orders.
constexpr int kFlatOrder = 5;
// Way marks use this order plus one, 11, so they lie over their slab and still under the standing
// scenery at 15.
constexpr int kCellOrder = 10;
constexpr int kStandingOrder = 15;

/// The middle of a slab's top, which its front edge lifts above the middle of the cell.
constexpr Vec3 kSlabTop{0, 0.05F, 0};
/// In the order of `DirType`.
constexpr std::array kWayAngles{90.0F, -90.0F, 180.0F, 0.0F};

/// Draws hundreds of sprites that never move, without an object for each.
class SceneryLayer final : public Drawable {
public:
    void Fill(std::string_view theme, const std::vector<SceneryPiece>& pieces, int drawOrder) {
        order = drawOrder;
        for (const SceneryPiece& piece : pieces) {
            // Only the sprite's address is kept, so the sprite must outlive the layer.
            sprites.emplace_back(&ThemeSprite(theme, piece.part),
                                 Affine2::From(piece.position * kUnitsPerWorldUnit, 0, piece.scale));
        }
    }

    void Draw(Painter& painter) override {
        for (const auto& [sprite, placement] : sprites) painter.DrawSprite(*sprite, color, placement);
    }

private:
    std::vector<std::pair<const Sprite*, Affine2>> sprites;
};

void MarkWayOn(SceneObject& cell, DirType direction) {
    SceneObject& mark = SceneObject::Create("Way", &cell);
    mark.SetLocalPosition(kSlabTop);
    // The angles suit a sprite that points right when unturned, so a way to the left gets 180
    // degrees. `at` throws for `NONE`, so the cell must have an exit.
    mark.SetAngles({0, 0, kWayAngles.at(static_cast<std::size_t>(direction))});
    Picture& picture = mark.Add<Picture>();
    picture.sprite = &ThemeSprite("board", "way");
    picture.order = kCellOrder + 1;
}

void CreateCell(const BoardPlan::Cell& cell, std::string_view theme, SceneObject& layout) {
    SceneObject& object = SceneObject::Create(fmt::format("Cell_{}_{}", cell.X, cell.Y), &layout);
    object.SetLocalPosition({cell.X, cell.Y, 0});
    object.Add<Picture>().order = kCellOrder;
    GridItem& item = object.Add<GridItem>();
    item.Init(cell);
    item.GenerateGridItemRes(theme);
    // The plan gives a MOVE cell one exit, the one its arrow opens, so the first exit is the way
    // on.
    if (cell.gridType == GridType::MOVE) MarkWayOn(object, cell.FirstExit());
    if (cell.gridType == GridType::GATEWAY) {
        GateAwayItem& door = object.Add<GateAwayItem>();
        door.cuppleID = cell.cuppleID;
        door.functionType = cell.functionType;
    }
}

}  // namespace

MapSize& CreateBoardLayout(const std::string& name, SceneObject& parent) {
    // The plan is read before any object is made, so a board that breaks a rule leaves nothing
    // under `parent`.
    const BoardPlan plan = BoardPlan::Read(name, World::Current().GetAssets().Read("boards/" + name + ".txt"));
    const Scenery scenery(plan);

    SceneObject& layout = SceneObject::Create(name, &parent);
    layout.Add<SceneryLayer>().Fill(plan.theme, scenery.flat, kFlatOrder);
    layout.Add<SceneryLayer>().Fill(plan.theme, scenery.standing, kStandingOrder);
    for (const auto& cell : plan.cells) CreateCell(cell, plan.theme, layout);

    MapSize& size = layout.Add<MapSize>();
    size.HorilaizeSize = plan.size.x;
    size.VerticalSize = plan.size.y;
    size.landscape = scenery.area;
    size.ground = &ThemeSprite(plan.theme, "ground");
    return size;
}

const Sprite& ThemeSprite(std::string_view theme, std::string_view part) {
    // Theme "board" and part "way" make "board_way".
    const std::string name = fmt::format("{}_{}", theme, part);
    const Sprite* sprite = World::Current().FindSprite(name);
    if (!sprite) Fail("the board's sprite {} is missing", name);
    return *sprite;
}
