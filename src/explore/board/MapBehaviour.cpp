/*
 * Sets up the board and plays the shows at the pawn. `Init` gathers the cells and doors, copies
 * the pawn onto the start cell and scatters the points over free cells. The searches run over the
 * gathered list, and the pawn keeps a pointer into its cell's data, so the cells must live as long
 * as the walk. The shows go through `HoldTurn`, which keeps the turn open until they have called
 * back.
 */
#include "explore/board/MapBehaviour.h"

#include <algorithm>

#include "config/ExpeditionTables.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/fog/FogLantern.h"
#include "engine/fog/FogOfWar.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "explore/board/BoardLayout.h"
#include "explore/board/GridItem.h"
#include "explore/board/MapModule.h"
#include "explore/pawn/ExploreMovePlayer.h"
#include "framework/resources/ResourceManager.h"
#include "museum/figures/FigureModule.h"

namespace {

constexpr float kEffectSeconds = 0.7F;

SceneObject& Spawn(std::string_view templateName, SceneObject* parent, ResourceType type) {
    return ResourceManager::Instance().GetResourceInstantiate(templateName, parent, type);
}

template <class T>
std::vector<Ref<T>> RefsBelow(SceneObject& object) {
    const std::vector<T*> found = object.AllBelow<T>();
    return {found.begin(), found.end()};
}

template <class Matches>
GridItem* FirstCell(const std::vector<Ref<GridItem>>& cells, Matches matches) {
    const auto found = std::ranges::find_if(cells, [&](const Ref<GridItem>& cell) { return matches(cell->data); });
    return found == cells.end() ? nullptr : found->Get();
}

}  // namespace

void MapBehaviour::Describe(Bindings<MapBehaviour>& bind) {
    bind.Field("playerObj", &MapBehaviour::playerObj);
}

// The layout must be in place first: its `MapSize` gives the fog its extent and its cells fill the
// lists. `CreatePlayer` comes after `gridItemList` is filled because it looks for the start cell
// there.
void MapBehaviour::Init(std::map<int, int>& triggerBoxList) {
    Module<MapModule>().ResetPower(Module<FigureModule>().Hp());
    Object().Get<FogOfWar>().Cover(Object().FirstBelow<MapSize>()->landscape);
    gateAwayItemList = RefsBelow<GateAwayItem>(Object());
    gridItemList = RefsBelow<GridItem>(Object());
    for (const auto& cell : gridItemList) {
        if (cell->data.gridType == GridType::GATEWAY) Spawn("act_door", &cell->Object(), ResourceType::TemplateItem);
        if (cell->data.gridType == GridType::END_POINT) Spawn("EndFlag", &cell->Object(), ResourceType::Map);
    }
    CreatePlayer();
    PlacePoints(triggerBoxList);
}

ExploreMovePlayer& MapBehaviour::Player() const {
    return *player;
}

GridItem* MapBehaviour::SearchGridItemByID(int id) const {
    return FirstCell(gridItemList, [id](const GridData& cell) { return cell.gridID == id; });
}

const GridData* MapBehaviour::SearchGridByID(int id) const {
    const GridItem* cell = SearchGridItemByID(id);
    return cell ? &cell->data : nullptr;
}

const GridData* MapBehaviour::SearchGridByXY(int x, int y) const {
    const GridItem* cell = FirstCell(gridItemList, [=](const GridData& data) { return data.X == x && data.Y == y; });
    return cell ? &cell->data : nullptr;
}

void MapBehaviour::PlayPlayerSignAni(Action callback) {
    player->PlaySignAni(HoldTurn(std::move(callback)));
}

void MapBehaviour::PlayPlayerRandomEventSign(Action callback) {
    player->PlayRandomEventAni(HoldTurn(std::move(callback)));
}

void MapBehaviour::PlayPlayerOpenBoxAni(Action callback) {
    player->PlayOpenBoxAni(HoldTurn(std::move(callback)));
}

void MapBehaviour::PlayPlayerRotateAniInDoor() {
    // The callback starts the next show itself, so the count of shows does not touch zero between
    // the spin and the passage.
    player->PlayRotateAniInDoor(HoldTurn([this] { GateWayMove(); }));
}

void MapBehaviour::PlayPlayerRotateAniOutDoor() {
    player->PlayRotateAniOutDoor(HoldTurn(nullptr));
}

void MapBehaviour::PlayPraticalAni(std::string_view aniName, Action callback) {
    // Under the pawn's own parent, the pawn's local position puts the effect right on it.
    const Ref<SceneObject> effect = Spawn(aniName, player->Object().Parent(), ResourceType::TemplateItem);
    effect->SetLocalPosition(player->Object().LocalPosition());
    // `HoldTurn` runs now, not after the delay, so the turn is already held while the effect
    // shows.
    After(kEffectSeconds, [effect, done = HoldTurn(std::move(callback))] {
        effect->Destroy();
        done();
    });
}

void MapBehaviour::UsePromp(float radius) {
    player->Object().Get<FogLantern>().SetRadius(radius);
}

void MapBehaviour::CreatePlayer() {
    player = playerObj->Copy(&Object()).Get<ExploreMovePlayer>();
    player->Object().Show();
    player->Init();
    const auto& team = Module<FigureModule>().conFigdateList;
    // Team slots may be null; the first filled one gives the skin, and with none the copy keeps
    // its own.
    const auto leader = std::ranges::find_if(team, [](const CharacterConfigData* member) { return member != nullptr; });
    if (leader != team.end()) player->ChangeSkin((*leader)->AnimeFile);
    PutPlayerOnStart();
}

void MapBehaviour::PutPlayerOnStart() {
    PutPlayerOn(*FirstCell(gridItemList, [](const GridData& cell) { return cell.gridType == GridType::START_POINT; }));
    player->moveType = MoveType::FORWARD;
}

void MapBehaviour::PutPlayerOn(const GridItem& cell) {
    SceneObject& pawn = player->Object();
    // The parent is set first, because the local position copied next counts from it. The steps of
    // the walk rely on this shared frame too.
    pawn.SetParent(cell.Object().Parent());
    pawn.SetLocalPosition(cell.Object().LocalPosition());
    pawn.SetAngles(Vec3{0});
    player->gridData = &cell.data;
}

GridItem& MapBehaviour::PlayerCell() const {
    // The pawn holds only the cell's data, so the way back to the component is by `gridID`, which
    // has to be unique on the board.
    return *SearchGridItemByID(player->gridData->gridID);
}

// The kind of each point is drawn evenly among the kinds still to place, whatever their remaining counts.
void MapBehaviour::PlacePoints(std::map<int, int>& triggerBoxList) {
    std::vector<GridItem*> freeCells;
    for (const auto& cell : gridItemList) {
        if (cell->data.CanHoldPoint()) freeCells.push_back(cell.Get());
    }
    // A count below 1 would never reach 0 in the countdown below, so such kinds go first.
    std::erase_if(triggerBoxList, [](const auto& kind) {
        if (kind.second < 1) Log::Error(fmt::format("point {} has the count {}", kind.first, kind.second));
        return kind.second < 1;
    });
    // Each pass takes one cell out of `freeCells`, so no cell gets two points and the loop ends.
    // With counts {5: 3, 8: 1} the first draw takes either key with chance 1/2, not 3/4 and 1/4.
    while (!triggerBoxList.empty() && !freeCells.empty()) {
        const auto kind = std::next(triggerBoxList.begin(), Chance().Range(0, static_cast<int>(triggerBoxList.size())));
        GridItem* cell = Chance().Pick(freeCells);
        std::erase(freeCells, cell);
        PlacePoint(kind->first, *cell);
        if (--kind->second == 0) triggerBoxList.erase(kind);
    }
    // The exchange empties the caller's map even when points are left over.
    for (const auto& [key, count] : std::exchange(triggerBoxList, {})) {
        Log::Error(fmt::format("the board has no room for {} more of point {}", count, key));
    }
}

void MapBehaviour::PlacePoint(int key, GridItem& cell) {
    const MapPointConfigData* point = Module<MapModule>().GetMapPointTriggerByID(key);
    if (!point) Fail("there is no point {}", key);
    cell.SetGridTriggerBox(point);
    Spawn(point->EventIcon, &cell.Object(), ResourceType::Map);
}
