/*
 * Sets the camera's start position and refits its angle when the screen height changes. The fitted
 * height starts at 0, so the first frame fits too.
 */
#include "museum/scene/CameraMove.h"

#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

namespace {

constexpr Vec3 kInitPos{0, 0, -38};
constexpr Vec2 kReferenceScreen{720, 1280};
constexpr float kReferenceDegrees = 60;

}  // namespace

void CameraMove::OnStart() {
    Camera::Main().Object().SetPosition(kInitPos);
}

// A window can change its shape at any time.
void CameraMove::OnFrame() {
    const float height = World::Current().ScreenSize().y;
    if (std::exchange(fittedHeight, height) != height) AdapterView();
}

void CameraMove::AdapterView() {
    const Vec2 screen = World::Current().ScreenSize();
    // 720 by 1280 gives 60 degrees; 720 by 1600 gives 75.
    Camera::Main().SetFieldOfView(kReferenceScreen.x / screen.x * screen.y / kReferenceScreen.y * kReferenceDegrees);
}
