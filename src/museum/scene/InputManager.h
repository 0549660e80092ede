#pragma once

#include "engine/scene/Singleton.h"

/// Hurries the visitors while the player taps the screen. A tap opens a window of one real second, during which further
/// taps are ignored; a tap on a decoration that shows a click star opens one that hurries nobody.
class InputManager final : public Singleton<InputManager> {
public:
    void MainUpdate();

    /// Takes the hurried speed from the global table.
    void SetSpeedParam();
    void SetAnimationMoveSpeed(float speed) const;
    void SetAnimationTimeScale(float scale) const;

    /// How many times faster than usual a visit passes just now.
    float TotalScale() const { return totalScale; }
    void SetTotalScale(float scale) { totalScale = scale; }
    /// Whether a window is open.
    bool IsMouseDown() const { return isMouseDown; }
    void SetIsMouseDown(bool open) { isMouseDown = open; }

private:
    void SetPace(float moveSpeed, float timeScale);

    float currentTime = 0;
    bool isMouseDown = false;
    bool IsSpeedUp = false;
    /// Both the hurried walking speed and the hurried time scale.
    float speedParam = 1;
    float totalScale = 1;
};
