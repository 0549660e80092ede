#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// An orthographic camera. It looks along its object's z axis, with the object in the middle of the screen.
class Camera final : public Component {
public:
    static void Describe(Bindings<Camera>& bind);

    /// The camera that the scene is drawn through: the main camera that was shown last.
    static Camera* TryMain();
    static Camera& Main();

    void OnShown() override;

    /// Half of the world units that it shows from top to bottom.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    /// 60 degrees show 13.34 units from top to bottom, and other angles in proportion.
    void SetFieldOfView(float degrees);

    Vec3 Forward() const;

    /// Takes world points to screen points, with z as the distance in front of the camera.
    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec3 point) const { return ToScreen().Point(point); }
    /// The point in the camera's own plane.
    Vec3 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point({point, 0}); }

    Color background = Color::Black();

private:
    bool isMain = true;
    /// The view is fixed by the world units across, whatever the screen's shape, until a height is set.
    float width = 7.5F;
    float height = 0;
};
