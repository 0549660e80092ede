/*
 * Works out where an object lies and how large it is, on demand. Setters store a value and mark
 * the object and those below it as moved. The next read of the size or the world transform settles
 * the object, its parent first, and clears the mark.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToWorld().Inverse().Point(position) : position);
}

void SceneObject::SetOffset(Vec3 value) {
    offset = value;
    MarkMoved();
}

void SceneObject::SetScale(Vec3 value) {
    scale = value;
    MarkMoved();
}

void SceneObject::SetAngles(Vec3 value) {
    angles = value;
    MarkMoved();
}

void SceneObject::SetAnchors(Rect value) {
    anchors = value;
    MarkMoved();
}

void SceneObject::SetPivot(Vec2 value) {
    pivot = value;
    MarkMoved();
}

void SceneObject::SetExtraSize(Vec2 value) {
    if (extraSize == value) return;
    extraSize = value;
    MarkMoved();
    TellParent();
}

void SceneObject::FillScreen() {
    fillsScreen = true;
    MarkMoved();
}

const Affine& SceneObject::ToWorld() const {
    if (moved) Settle();
    return toWorld;
}

Vec2 SceneObject::Size() const {
    if (moved) Settle();
    return size;
}

Rect SceneObject::WorldRect() const {
    const Affine& place = ToWorld();
    return Affine2{place.x, place.y, place.origin}.Bounds(LocalRect());
}

Vec2 SceneObject::AnchorPoint() const {
    if (!parent) return Vec2{0};
    // With both anchors at 1, a parent pivot of 0.5 and a parent 200 wide, x is (1 - 0.5) * 200 =
    // 100.
    return (anchors.min + anchors.Size() * pivot - parent->pivot) * parent->Size();
}

Vec2 SceneObject::AnchorSpan() const {
    return parent ? anchors.Size() * parent->Size() : Vec2{0};
}

// An object settles only after its parent has, so below a moved object everything is marked already.
void SceneObject::MarkMoved() {
    if (moved) return;
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::Settle() const {
    // Needed even when the screen is filled: it settles the parent. MarkMoved stops at an object
    // already marked, so a settled child below an unsettled parent would miss the next change.
    const Affine above = parent ? parent->ToWorld() : Affine{};
    if (fillsScreen) {
        size = World::Current().ScreenSize();
        toWorld = Affine::From(Vec3{size * pivot, 0}, angles, scale);
    } else {
        size = AnchorSpan() + extraSize;
        toWorld = above * Affine::From(LocalPosition(), angles, scale);
    }
    moved = false;
}
