/*
 * Simulates a tossed die without a physics engine. RollDice() adds random speed and spin,
 * OnFrame() moves the die and pulls it down, and Bounce() halves its motion at each touch of the
 * floor until it is slow enough. ComeToRest() then squares the die, reads its top face and sends
 * it through `RollComplete`. The floor is simply the height from which the die was tossed.
 */
#include "explore/pawn/DieBehaviour.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

constexpr float kGravity = 9.81F;
/// What one unit of force and of torque add to the speed and to the spin.
constexpr float kSpeedPerForce = 0.02F;
constexpr float kSpinPerTorque = 7;
/// The share of its motion that the die keeps at each bounce, and the speed below which it stays down.
constexpr float kBounciness = 0.5F;
constexpr float kRestingSpeed = 0.5F;
constexpr float kQuarterTurn = 90;

}  // namespace

void DieBehaviour::RollDice() {
    // Gives `least` plus a random share of `span`. A share of 0.5 makes roll(120, 10) 70, which
    // adds 70 * 0.02 = 1.4 to the speed.
    const auto roll = [](float span, float least) { return Chance().Value() * span + least; };
    const float upTorque = roll(20, 10);
    const float forwardTorque = roll(370, 30);
    const float rightTorque = roll(20, 10);
    const float upForce = roll(120, 10);
    const float backForce = roll(170, 20);

    // A die tossed again in flight keeps its first floor; taking the height anew would let it land
    // in mid-air. Speed and spin are added to what it already has.
    if (!rolling) floor = Object().Position().y;
    rolling = true;
    spin += Vec3{rightTorque, upTorque, forwardTorque} * kSpinPerTorque;
    // The force is given in the die's own axes and turned by its angles, so a tilted die does not
    // fly straight up.
    velocity += Affine::From(Vec3{0}, Object().Angles(), Vec3{1}).Direction({0, upForce, -backForce}) * kSpeedPerForce;
}

void DieBehaviour::OnFrame() {
    if (!rolling) return;
    const float seconds = FrameSeconds();
    const Vec3 place = Object().Position() + velocity * seconds;
    // The die is drawn no lower than the floor, while the test below uses the unclamped height to
    // notice the touch.
    Object().SetPosition({place.x, std::max(place.y, floor), place.z});
    Object().SetAngles(Object().Angles() + spin * seconds);
    if (place.y <= floor) return Bounce();
    velocity.y -= kGravity * seconds;
}

int DieBehaviour::WhichIsUp() const {
    // The y of a normalised axis tells how far that side points upwards, from -1 to 1. Normalising
    // keeps the die's scale out of the comparison.
    const Affine& axes = Object().ToWorld();
    const float right = Normalised(axes.x).y;
    const float up = Normalised(axes.y).y;
    const float forward = Normalised(axes.z).y;
    // Listed for faces 1 to 6, with opposite faces adding up to seven. An unturned die has `up` at
    // 1 and gives face 1. On a tie the lower number wins.
    const std::array heightOfFace{up, right, -forward, forward, -right, -up};
    return static_cast<int>(std::ranges::max_element(heightOfFace) - heightOfFace.begin()) + 1;
}

void DieBehaviour::Bounce() {
    velocity = Vec3{velocity.x, -velocity.y, velocity.z} * kBounciness;
    spin *= kBounciness;
    // Falling at 3 it rebounds at 1.5 and goes on; falling at 0.9 it would rebound at 0.45 and
    // stays down. On slow frames gravity sets the limit: at 0.1 seconds it takes 0.98 in a single
    // frame, so a weaker rebound would be over at once.
    if (velocity.y < std::max(kRestingSpeed, kGravity * FrameSeconds())) ComeToRest();
}

void DieBehaviour::ComeToRest() {
    rolling = false;
    velocity = spin = Vec3{0};
    // Rounds each angle to the nearest quarter turn, 130 to 90 and 140 to 180, so the die lies
    // flat. This precedes WhichIsUp(), so the face reported is that of the final pose.
    Object().SetAngles(glm::round(Object().Angles() / kQuarterTurn) * kQuarterTurn);
    const int face = WhichIsUp();
    Log::Info(fmt::format("-------------resultStep: {}", face));
    // Comes last, when the state is already cleared, so a listener may toss the die again straight
    // away.
    RollComplete(face);
}
