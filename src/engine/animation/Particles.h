#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

struct Sprite;

/// Throws out sprites that fly, spin and fade, in one burst or a steady stream. They move with the object.
class Particles final : public Drawable {
public:
    static void Describe(Bindings<Particles>& bind);

    void OnShown() override;
    void OnHidden() override;
    void OnAnimate() override;
    void Draw(Painter& painter) override;

    /// Starts the burst and the stream anew, also after a pause.
    void Play();
    /// Ends the stream; what is in the air lives out its time.
    void Stop() { emitting = false; }
    void SetPaused(bool on) { paused = on; }

private:
    /// Only the age changes: where a particle is follows from how it began.
    struct Particle {
        float age = 0;
        float lifetime = 0;
        Vec2 origin{0};
        Vec2 velocity{0};
        float angle = 0;
        float spin = 0;
        float size = 1;
        Color tint;
        const Sprite* sprite = nullptr;
    };

    void Emit(float delta);
    void Spawn(float age);
    Vec2 PositionOf(const Particle& particle) const;

    std::vector<const Sprite*> sprites;
    int burst = 0;
    float rate = 0;
    /// How long the stream lasts; 0 is for ever.
    float seconds = 0;
    Vec2 area{0};
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    float drag = 0;
    // Each particle takes a value between the two ends of these.
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 angle{0};
    Vec2 spin{0};
    Vec2 size{1};
    std::vector<Color> tints;
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife{Color::White(), Color::White(), Color::White().WithAlpha(0)};
    bool additive = false;
    bool autoplay = true;
    bool destroyWhenDone = false;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    bool paused = false;
    float elapsed = 0;
    /// The fraction of a particle that the stream still owes.
    float owed = 0;
};
