/*
 * Animates the team's figure and leads the camera after it. Running and standing loop on the
 * figure's own track, while signs are separate rigs below it that stay hidden until needed. Show()
 * plays a sign, lets it linger, hides it and calls back; `pending` keeps requests that overlap
 * from hiding each other's sign. The door spins turn and scale the figure itself and call back
 * when both are done.
 */
#include "explore/pawn/ExploreMovePlayer.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

namespace {

constexpr float kCameraDistance = 10;
constexpr float kCameraPitch = 90;
/// The share of its way that the camera makes up in a second.
constexpr float kCameraPace = 3;

// Both lists are indexed by the value of `PlayerTurnDirectionType` and must keep its order: LEFT
// is 2 and picks "ycrun" and "ycstand".
constexpr std::array kRuns{"brun", "zrun", "ycrun", "zcrun"};
constexpr std::array kStands{"bstand", "zstand", "ycstand", "zctand"};

constexpr float kSignLingerSeconds = 0.3F;
constexpr float kSignScale = 0.5F;
constexpr std::string_view kBoxSkin = "4";

constexpr float kSpinSeconds = 1;
constexpr float kSpinDegrees = 1800;
constexpr float kFullScale = 2;

}  // namespace

void ExploreMovePlayer::OnCreated() {
    // Finds a sign's rig by name and hides it, with nothing pending.
    const auto hidden = [this](std::string_view name) {
        Rig& rig = Object().Find<Rig>(name);
        rig.Object().Hide();
        return Sign{rig};
    };
    signAni = hidden("SignAni");
    openBoxAni = hidden("OpenBoxAni");
    turnDirAni = hidden("TurnAroundAni");
    radomEventSignAni = hidden("RandomEventSignAni");
}

void ExploreMovePlayer::OnStart() {
    SceneObject& camera = Camera::Main().Object();
    // The angles come first, because CameraGoal() measures back along the camera's forward
    // direction.
    camera.SetAngles({kCameraPitch, 0, 0});
    camera.SetPosition(CameraGoal());
}

void ExploreMovePlayer::OnFrame() {
    SceneObject& camera = Camera::Main().Object();
    // Covers part of the remaining way each frame: 0.05 of it at 60 frames a second. The clamp
    // stops a long frame from overshooting: half a second would give 1.5 and lands exactly on the
    // goal.
    camera.SetPosition(Lerp(camera.Position(), CameraGoal(), Clamp01(FrameSeconds() * kCameraPace)));
}

void ExploreMovePlayer::PlayMove(PlayerTurnDirectionType directionType) {
    PlayAnimation(0, kRuns.at(static_cast<std::size_t>(directionType)), true);
}

void ExploreMovePlayer::PlayStand(PlayerTurnDirectionType directionType) {
    PlayAnimation(0, kStands.at(static_cast<std::size_t>(directionType)), true);
}

void ExploreMovePlayer::PlaySignAni(Action callback) {
    Show(signAni, "start", std::move(callback));
}

void ExploreMovePlayer::PlayOpenBoxAni(Action callback) {
    openBoxAni.rig->SetSkin(kBoxSkin);
    Show(openBoxAni, "open", std::move(callback));
}

void ExploreMovePlayer::PlayRandomEventAni(Action callback) {
    // The sign hangs below the figure and inherits its mirroring. A figure with a negative x scale
    // gets a negative sign scale, and the two cancel out.
    const float across = Object().Scale().x < 0 ? -kSignScale : kSignScale;
    radomEventSignAni.rig->Object().SetScale({across, kSignScale, 1});
    Show(radomEventSignAni, "animation", std::move(callback));
}

void ExploreMovePlayer::PlayTurnDirectionAni(PlayerTurnDirectionType turnType) {
    turnDirAni.rig->Object().Show();
    if (turnType == PlayerTurnDirectionType::RIGHT) turnDirAni.rig->Play("right");
    if (turnType == PlayerTurnDirectionType::LEFT) turnDirAni.rig->Play("left");
}

void ExploreMovePlayer::PlayRotateAniInDoor(Action callback) {
    // Shrinks x and y to 0, which makes the figure vanish, and leaves depth at full size.
    Spin(-kSpinDegrees, {0, 0, kFullScale}, std::move(callback));
}

void ExploreMovePlayer::PlayRotateAniOutDoor(Action callback) {
    // Sets all three axes, so the figure comes out unmirrored even if its x scale was negative
    // before.
    Spin(kSpinDegrees, Vec3{kFullScale}, std::move(callback));
}

Vec3 ExploreMovePlayer::CameraGoal() const {
    // Steps back from the figure against the view direction, which keeps it in the middle of the
    // picture.
    return Object().Position() - Camera::Main().Forward() * kCameraDistance;
}

void ExploreMovePlayer::Show(Sign& sign, std::string_view animation, Action callback) {
    sign.rig->Object().Show();
    // Starting afresh would drop the completion of a sign that is still showing.
    RigEntry& entry = sign.pending++ > 0 ? sign.rig->Queue(animation) : sign.rig->Play(animation);
    // `sign` is captured by reference and used later, so it must be one of the members of this
    // object, never a local.
    entry.onComplete = WhileAlive([this, &sign, callback = std::move(callback)] {
        After(kSignLingerSeconds, [&sign, callback] {
            // The last request to finish hides the sign. With two overlapping, the first brings
            // the count from 2 to 1 and leaves it visible, the second reaches 0. Hiding comes
            // before the callback, which may therefore show the same sign again.
            if (--sign.pending == 0) sign.rig->Object().Hide();
            if (callback) callback();
        });
    });
}

void ExploreMovePlayer::Spin(float degrees, Vec3 scale, Action callback) {
    // Clears the angle left by the previous spin. 1800 degrees are five whole turns, so a spin
    // from zero ends upright.
    Object().SetAngles(Vec3{0});
    Tween::Sequence(*this)
        .Append(Tween::Rotate(Object(), {0, 0, degrees}, kSpinSeconds).SetEase(Ease::InCubic))
        .Join(Tween::Scale(Object(), scale, kSpinSeconds).SetEase(Ease::InCubic))
        .OnComplete(std::move(callback));
}
