/*
 * Finds the collider under a world point by testing the running ones of the active scene, each in
 * its object's local space.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

void Collider::Describe(Bindings<Collider>& bind) {
    bind.Field("radius", &Collider::radius);
    bind.Event("onPress", &Collider::onPress);
    bind.Event("onRelease", &Collider::onRelease);
}

Collider* Collider::At(Vec2 worldPoint) {
    Collider* front = nullptr;
    for (Collider* collider : World::Current().ActiveScene().AllBelow<Collider>()) {
        if (!collider->IsRunning() || !collider->Contains(worldPoint)) continue;
        // At equal y the one met later wins, because of the <=.
        if (!front || collider->Object().Position().y <= front->Object().Position().y) front = collider;
    }
    return front;
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Affine& place = Object().ToWorld();
    // The inverse undoes the object's scale too, so a radius of 1 at scale 2 reaches 2 world
    // units.
    const Vec2 local = place.Inverse().Point({worldPoint, place.origin.z});
    return radius > 0 ? Length(local) <= radius : Object().LocalRect().Contains(local);
}
