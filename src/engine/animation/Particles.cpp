/*
 * Emits sprites and draws them from their birth values and age. Play arms the burst and the
 * stream, and each animated frame ages the living particles, emits new ones and then drops the
 * expired. Draw derives place, size and colour afresh from the age, so nothing but age and
 * membership of the list carries over between frames.
 */
#include "engine/animation/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

namespace {

/// The value at the share `t` of a course through evenly spaced stops.
template <class T>
T Along(const std::vector<T>& stops, float t, T otherwise) {
    if (stops.empty()) return otherwise;
    const std::size_t last = stops.size() - 1;
    // Three stops at t = 0.75 give place 1.5, halfway between stops 1 and 2. At t = 1 the index is
    // already the last, hence the `min` on its neighbour.
    const float place = Clamp01(t) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, last)], place - std::floor(place));
}

}  // namespace

void Particles::Describe(Bindings<Particles>& bind) {
    bind.Base<Drawable>();
    bind.Field("sprite", &Particles::sprites);
    bind.Field("burst", &Particles::burst);
    bind.Field("rate", &Particles::rate);
    bind.Field("seconds", &Particles::seconds);
    bind.Field("area", &Particles::area);
    bind.Field("direction", &Particles::direction);
    bind.Field("spread", &Particles::spread);
    bind.Field("gravity", &Particles::gravity);
    bind.Field("drag", &Particles::drag);
    bind.Field("lifetime", &Particles::lifetime);
    bind.Field("speed", &Particles::speed);
    bind.Field("angle", &Particles::angle);
    bind.Field("spin", &Particles::spin);
    bind.Field("size", &Particles::size);
    bind.Field("tints", &Particles::tints);
    bind.Field("sizeOverLife", &Particles::sizeOverLife);
    bind.Field("colorOverLife", &Particles::colorOverLife);
    bind.Field("additive", &Particles::additive);
    bind.Field("autoplay", &Particles::autoplay);
    bind.Field("destroyWhenDone", &Particles::destroyWhenDone);
}

void Particles::OnShown() {
    if (autoplay) Play();
}

// Drops the particles in the air as well, so none reappear when the object is shown again.
void Particles::OnHidden() {
    particles.clear();
    Stop();
}

// Leaves living particles alone; a second call adds a new burst among them.
void Particles::Play() {
    emitting = true;
    burstDue = true;
    paused = false;
    elapsed = 0;
    owed = 0;
}

void Particles::OnAnimate() {
    // Also keeps an object that has not played yet from being destroyed as done.
    if (paused || (!emitting && particles.empty())) return;
    const float delta = FrameSeconds();
    // Must precede Emit: newborns get their age for this frame there and would otherwise age
    // twice.
    for (Particle& particle : particles) particle.age += delta;
    if (emitting) Emit(delta);
    // Whatever remains has an age below its lifetime, so Draw does not divide by a lifetime of 0.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (destroyWhenDone && !emitting && particles.empty()) Object().Destroy();
}

void Particles::Emit(float delta) {
    if (std::exchange(burstDue, false)) {
        for (int i = 0; i < burst; ++i) Spawn(0);
    }
    // The last frame counts only the time left: at rate 10 with 0.05 seconds to go, a frame of 0.1
    // owes 0.5, not 1. The remainder below one particle carries over to the next frame.
    owed += rate * (seconds > 0 ? std::min(delta, seconds - elapsed) : delta);
    while (owed >= 1) {
        owed -= 1;
        // Born in the course of the frame, so that a fast stream does not come in clumps.
        Spawn(owed / rate);
    }
    elapsed += delta;
    // Without a rate, emission ends right after the burst, which lets `destroyWhenDone` take
    // effect once the particles are gone.
    emitting = rate > 0 && (seconds <= 0 || elapsed < seconds);
}

void Particles::Spawn(float age) {
    if (sprites.empty()) return;
    Random& random = World::Current().CosmeticRandom();
    const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    // The spread is centred on the direction: 90 with a spread of 60 and a random value of 0.75
    // gives 105 degrees.
    const float heading = Radians(direction + spread * (random.Value() - 0.5F));
    particles.push_back({.age = age,
                         .lifetime = within(lifetime),
                         .origin = random.InUnitDisc() * area * 0.5F,
                         .velocity = Vec2{std::cos(heading), std::sin(heading)} * within(speed),
                         .angle = within(angle),
                         .spin = within(spin),
                         .size = within(size),
                         .tint = tints.empty() ? Color::White() : random.Pick(tints),
                         .sprite = random.Pick(sprites)});
}

Vec2 Particles::PositionOf(const Particle& particle) const {
    const float age = particle.age;
    const float flown = drag > 0 ? -std::expm1(-drag * age) / drag : age;
    const float fallen = drag > 0 ? (age - flown) / drag : age * age / 2;
    return particle.origin + particle.velocity * flown - Vec2{0, gravity * fallen};
}

void Particles::Draw(Painter& painter) {
    for (const Particle& particle : particles) {
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        const Affine2 place = Affine2::From(PositionOf(particle), particle.angle + particle.spin * particle.age,
                                            Vec2{particle.size * Along(sizeOverLife, life, 1.0F)});
        // The three colours multiply, so the component's own colour tints and fades the whole
        // effect.
        painter.DrawSprite(*particle.sprite, color * particle.tint * Along(colorOverLife, life, Color::White()), place,
                           additive ? Blend::Additive : Blend::Normal);
    }
}
