/*
 * Ties a scroll motion to a content object: input changes the offset in `motion`, and
 * `PlaceContent` turns that offset into the content's position. `OnAfterFrame` advances the motion
 * by real time, so coasting and springing back go on between events. Drags may pull past an end,
 * while the wheel goes through `JumpWithin` and stops at the ends.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

#include "engine/render/ViewModifiers.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/ui/arrange/Arranger.h"

namespace {

constexpr float kWheelStep = 90;
/// A press on content that moves faster than this only stops it.
constexpr float kCatchingSpeed = 250;

}  // namespace

void ScrollView::Describe(Bindings<ScrollView>& bind) {
    bind.Needs<Clip>();
    bind.Field("content", &ScrollView::content);
    bind.Choice("direction", &ScrollView::direction, {"horizontal", "vertical"});
}

void ScrollView::OnCreated() {
    if (!content) content = Object().TryFind("Content");
    if (!content && Object().ChildCount() > 0) content = Object().Child(0);
}

void ScrollView::OnAfterFrame() {
    const float range = Range();
    // Content that shrank under the offset is put at its new end at once: at offset 500, a range
    // falling from 600 to 300 gives 300. While the range stays the same, an offset past the end is
    // left to the spring.
    if (std::exchange(lastRange, range) != range && motion.Offset() > range) JumpWithin(range);
    motion.Step(World::Current().Time().realDelta, range);
    PlaceContent();
}

bool ScrollView::OnCatch(const PointerEvent&) {
    // Read before `JumpTo`, which sets the speed to zero.
    const bool rushing = motion.Speed() > kCatchingSpeed;
    motion.JumpTo(motion.Offset());
    return rushing;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 size = Object().Size();
    const Vec2 onScreen = Object().WorldRect().Size();
    if (onScreen[Axis()] <= 0) return;
    // Moving left or up raises the offset, hence the flipped x. Screen lengths then become the
    // view's own: a view 400 tall that is shown 200 tall turns 50 into 100.
    const Vec2 moved = (event.point - event.pressPoint) * Vec2(-1, 1);
    motion.Pull(moved[Axis()] * size[Axis()] / onScreen[Axis()], Range(), size[Axis()]);
    PlaceContent();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    JumpWithin(motion.Offset() - event.scroll * kWheelStep);
}

float ScrollView::NormalisedPosition() const {
    const float range = Range();
    return range > 0 ? motion.Offset() / range : 0;
}

void ScrollView::SetNormalisedPosition(float share) {
    motion.JumpTo(share * Range());
    PlaceContent();
}

float ScrollView::Range() const {
    Arranger::SettleAll();
    return content ? std::max(content->Size()[Axis()] - content->Parent()->Size()[Axis()], 0.0F) : 0;
}

void ScrollView::JumpWithin(float offset) {
    motion.JumpTo(std::clamp(offset, 0.0F, Range()));
    PlaceContent();
}

void ScrollView::PlaceContent() {
    if (!content) return;
    const Rect window = content->Parent()->LocalRect();
    const Rect own = content->LocalRect();
    Vec3 position = content->LocalPosition();
    // At offset 0 the content's top or left edge meets its parent's; an offset of 100 moves it up
    // or left by 100.
    position[Axis()] = direction == Direction::Vertical ? window.max.y - own.max.y + motion.Offset()
                                                        : window.min.x - own.min.x - motion.Offset();
    if (position != content->LocalPosition()) content->SetLocalPosition(position);
}
