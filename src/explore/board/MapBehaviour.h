#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "explore/board/GridData.h"

class ExploreMovePlayer;
class GateAwayItem;
class GridItem;

/// The board of the expedition under way: its cells, its points and the pawn that walks over them.
///
/// A turn is a chain of completions. It lasts from the first step until the walk, and the sign or door passage that it
/// ended in, are over; the die is disabled throughout. A move asked for meanwhile, or while the turn's outcome is still
/// unanswered, waits.
class MapBehaviour final : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Bindings<MapBehaviour>& bind);

    /// Puts the pawn on the layout below this object, and places and uses up the points in `triggerBoxList`.
    void Init(std::map<int, int>& triggerBoxList);
    void OnFrame() override;

    ExploreMovePlayer& Player() const;
    /// Null when there is no such cell.
    GridItem* SearchGridItemByID(int id) const;
    const GridData* SearchGridByID(int id) const;
    const GridData* SearchGridByXY(int x, int y) const;

    // Walking (MapBehaviourWalk.cpp).
    void StartMove(int step);
    /// The player's answer at a fork; ignored unless the walk is waiting for one.
    void CornerMove(DirType dirType, int moveStep, MoveType moveType);
    void EventEffectBackMove(int moveStep);
    void EventEffectBackToStartPoint();

    // Shows at the pawn. The turn lasts until they have called back.
    void PlayPlayerSignAni(Action callback);
    void PlayPlayerRandomEventSign(Action callback);
    void PlayPlayerOpenBoxAni(Action callback);
    void PlayPlayerRotateAniInDoor();
    void PlayPlayerRotateAniOutDoor();
    void PlayPraticalAni(std::string_view aniName, Action callback);

    /// Sets how far around the pawn the fog lifts.
    void UsePromp(float radius);

private:
    enum class WalkState { Standing, Stepping, AtFork, Arrived };

    void CreatePlayer();
    void PutPlayerOnStart();
    void PutPlayerOn(const GridItem& cell);
    GridItem& PlayerCell() const;
    void PlacePoints(std::map<int, int>& triggerBoxList);
    void PlacePoint(int key, GridItem& cell);

    bool IsTurnOver() const { return walk == WalkState::Standing && shows == 0; }
    void TakeTurn(Action move);
    void BeginNextTurn();
    void EndWalk();
    /// Ends the walk, with an error, on a cell that breaks the board's rules.
    void Strand(std::string_view why);
    void ReturnDie();
    /// Keeps the turn going until the action that it returns has been called.
    Action HoldTurn(Action callback);

    /// Takes the next step as a cell of that kind has it.
    void WalkOn(GridType kind, int moveStep);
    void GateAwayMove(int moveStep);
    void StartPointMove(int moveStep);
    void ForwardMove(int moveStep);
    void BackWardMove(int moveStep);
    /// Offers a fork's exits and waits for the answer.
    void CornerMove(const GridData& gridData, int moveStep);
    DirType GetMoveNextDirIndex(const GridData& gridData) const;
    /// One step, once its direction is known: `Move` shows it and `EndStep` settles it.
    void AfterMove(DirType dirType, int moveStep);
    void Move(DirType type, Action completion);
    void EndStep(const GridData& reached, int stepsLeft);
    bool PayForStep();
    void EndMove();
    void GateWayMove();
    const GridItem* PartnerOf(const GridItem& door) const;

    /// The hidden pawn that the scene holds, of which the board makes its own copy.
    Ref<SceneObject> playerObj;
    Ref<ExploreMovePlayer> player;
    std::vector<Ref<GridItem>> gridItemList;
    std::vector<Ref<GateAwayItem>> gateAwayItemList;

    WalkState walk = WalkState::Standing;
    /// The signs, effects and spins that have yet to call back.
    int shows = 0;
    std::deque<Action> waitingMoves;
};
