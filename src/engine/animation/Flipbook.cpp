/*
 * Counts the frames that have gone by as a fraction and picks the sprite from that count when
 * drawing. Stopping only halts the count, so the current sprite stays.
 */
#include "engine/animation/Flipbook.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

void Flipbook::Describe(Bindings<Flipbook>& bind) {
    bind.Base<Drawable>();
    bind.Field("frames", &Flipbook::frames);
    bind.Field("fps", &Flipbook::framesPerSecond);
    bind.Field("loop", &Flipbook::loop);
    bind.Field("autoplay", &Flipbook::autoplay);
}

void Flipbook::OnShown() {
    if (autoplay) Play();
}

void Flipbook::Play() {
    playing = true;
    framesPassed = 0;
}

void Flipbook::OnAnimate() {
    // The floor of 0 keeps a negative rate from lowering the count, which is later cast to an
    // unsigned index.
    if (playing) framesPassed += std::max(FrameSeconds() * framesPerSecond, 0.0F);
}

const Sprite* Flipbook::CurrentFrame() const {
    // Without this, the modulo would divide by zero and `size() - 1` would wrap around.
    if (frames.empty()) return nullptr;
    const auto passed = static_cast<std::size_t>(framesPassed);
    // With 4 frames and 5 passed, a loop shows index 1, otherwise index 3.
    return frames[loop ? passed % frames.size() : std::min(passed, frames.size() - 1)];
}

void Flipbook::Draw(Painter& painter) {
    if (const Sprite* frame = CurrentFrame()) painter.DrawSprite(*frame, color);
}
