/*
 * Maps world points to the screen for an orthographic view, and keeps the main camera that was
 * shown last, one for each world. ToScreen takes its zoom from OrthographicSize, which works from
 * the height or else from the width and the screen's shape.
 */
#include "engine/scene/Camera.h"

#include "engine/core/Error.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

namespace {

constexpr float kUnitsPerDegree = 13.34F / 60;

PerWorld<Ref<Camera>> mainCamera;

}  // namespace

void Camera::Describe(Bindings<Camera>& bind) {
    bind.Field("main", &Camera::isMain);
    bind.Field("viewWidth", &Camera::width);
    bind.Field("viewHeight", &Camera::height);
    bind.Field("background", &Camera::background);
}

Camera* Camera::TryMain() {
    Camera* camera = mainCamera->Get();
    // A hidden camera stays in the slot, so this gives null then, not an earlier camera.
    return camera && camera->IsRunning() ? camera : nullptr;
}

Camera& Camera::Main() {
    Camera* camera = TryMain();
    if (!camera) Fail("there is no main camera");
    return *camera;
}

void Camera::OnShown() {
    if (isMain) *mainCamera = this;
}

float Camera::OrthographicSize() const {
    const Vec2 screen = World::Current().ScreenSize();
    // On a 1080 by 1920 screen, a width of 7.5 gives 7.5 * 1920 / 1080 / 2, about 6.67, which
    // makes a zoom of 144 in ToScreen.
    return (height > 0 ? height : width * screen.y / screen.x) / 2;
}

void Camera::SetOrthographicSize(float size) {
    height = size * 2;
}
void Camera::SetFieldOfView(float degrees) {
    height = degrees * kUnitsPerDegree;
}
Vec3 Camera::Forward() const {
    return Normalised(Object().ToWorld().z);
}

Affine Camera::ToScreen() const {
    const Vec2 middle = World::Current().ScreenSize() / 2.0F;
    const float zoom = middle.y / OrthographicSize();
    return Affine::From({middle, 0}, Vec3{0}, {zoom, zoom, 1}) * Object().ToWorld().Inverse();
}
