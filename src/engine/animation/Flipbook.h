#pragma once

#include <vector>

#include "engine/render/Drawable.h"

struct Sprite;

/// Shows a row of sprites one after another. Without `loop` it stays on the last.
class Flipbook final : public Drawable {
public:
    static void Describe(Bindings<Flipbook>& bind);

    void OnShown() override;
    void OnAnimate() override;
    void Draw(Painter& painter) override;

    /// Starts from the first frame.
    void Play();
    /// Holds the frame that shows.
    void Stop() { playing = false; }

    /// Null when it has no frames.
    const Sprite* CurrentFrame() const;

private:
    std::vector<const Sprite*> frames;
    float framesPerSecond = 12;
    bool loop = true;
    bool autoplay = true;

    bool playing = false;
    double framesPassed = 0;
};
