#pragma once

#include <functional>
#include <string_view>

#include "explore/board/GridData.h"
#include "museum/actors/AnimatedActor.h"

class Rig;

/// In the order of `DirType`.
enum class PlayerTurnDirectionType { UP, DOWN, LEFT, RIGHT };

/// The team's figure on the board. It runs and stands in four directions, shows signs over its head, spins through
/// doors, and the camera eases after it.
class ExploreMovePlayer final : public AnimatedActor {
public:
    using Action = std::function<void()>;

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    void PlayMove(PlayerTurnDirectionType directionType);
    void PlayStand(PlayerTurnDirectionType directionType);

    // Each sign calls back a moment after its animation, when it is hidden again.
    void PlaySignAni(Action callback);
    void PlayOpenBoxAni(Action callback);
    void PlayRandomEventAni(Action callback);
    void PlayTurnDirectionAni(PlayerTurnDirectionType turnType);

    /// Spins until it has vanished, and back to its full size.
    void PlayRotateAniInDoor(Action callback);
    void PlayRotateAniOutDoor(Action callback);

    /// The cell that it stands on, or is stepping away from.
    const GridData* gridData = nullptr;
    MoveType moveType = MoveType::FORWARD;

private:
    struct Sign {
        Ref<Rig> rig;
        /// How many of its animations have yet to call back.
        int pending = 0;
    };

    Vec3 CameraGoal() const;
    void Show(Sign& sign, std::string_view animation, Action callback);
    void Spin(float degrees, Vec3 scale, Action callback);

    Sign signAni;
    Sign openBoxAni;
    Sign turnDirAni;
    Sign radomEventSignAni;
};
