/*
 * Runs particle emitters and draws their particles as quads, in the world or in a canvas. `Begin`
 * arms a cycle, and `Update` hands the time to `Simulate`, which ages the particles, drops the
 * dead and emits new ones until the cycle ends. Particles live in the frame that `Space` gives,
 * and `Emit` and `ForEachQuad` must agree on it. Three flags track the state: emitting, playing,
 * and alive, which outlasts the others until the last particle is gone. The public controls act
 * through `ForEachSystem` on the object's whole tree.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/content/assets.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/graphic.h"
#include "engine/world/clock.h"
#include "engine/world/random.h"

namespace Engine {
namespace {

// A type of its own, under which `Emit` asks for the particles' source of chance.
struct ParticleChance : RandomSource {};

/// Stands in for a particle system in the canvas.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() : Graphic(false) {}

    void Paint(const CanvasPainter& painter) const override {
        const auto* system = Self().Find<ParticleSystem>();
        if (!system) return;
        // The painter's place stands in for the object's place in the world, so the particles go
        // where the canvas puts the object.
        system->ForEachQuad(painter.place,
                            [&](const Sprite& sprite, const Affine& place, const Rect& rect, Color color) {
                                painter.list.Quad(sprite, place, rect, painter.Shade(color, nullptr));
                            });
    }
};

/// A world point where the picture isn't transparent; anywhere on it, if such a point is hard to find.
Vec2 PointOn(const SpriteRenderer& picture, RandomSource& chance) {
    constexpr int Tries = 12;
    Vec2 fraction{0.5f};
    // Draws points until one is more than half opaque. After 12 misses the last one stands;
    // without a sprite it is the centre.
    for (int i = 0; i < Tries && picture.GetSprite(); ++i) {
        fraction = {chance.Range(0, 1), chance.Range(0, 1)};
        if (picture.GetSprite()->AlphaAt(fraction) > 0.5f) break;
    }
    // The flips come after the alpha test, which reads the sprite unflipped: a hit at 0.2 across
    // lies at 0.8 once flipped.
    if (picture.FlipX()) fraction.x = 1 - fraction.x;
    if (picture.FlipY()) fraction.y = 1 - fraction.y;
    return picture.Self().LocalToWorld().Point(picture.LocalBounds().At(fraction));
}

Affine Scaling(float factor) {
    return {{factor, 0}, {0, factor}};
}

// Style lengths are logical pixels, which interface objects already use; in the world they are
// divided by `PixelsPerUnit`.
float UnitsPerPixel(const Object& object) {
    return object.FindRect() ? 1 : 1 / PixelsPerUnit;
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Drawable>();
    type.Field("sprites", &ParticleSystem::sprites).Required();
    type.Field("colors", &ParticleSystem::colors);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("area", &ParticleSystem::area);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("life", &ParticleSystem::life);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("rotation", &ParticleSystem::rotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Field("burst", &ParticleSystem::_burst);
    type.Field("rate", &ParticleSystem::_rate);
    type.Field("duration", &ParticleSystem::_duration).Positive();
    type.Field("limit", &ParticleSystem::_limit).Positive();
    type.Field("loop", &ParticleSystem::_loops);
    type.Field("prewarm", &ParticleSystem::_isPrewarmed);
    type.Field("playWhenEnabled", &ParticleSystem::_playsWhenEnabled);
    type.Field("trail", &ParticleSystem::_leavesTrail);
    type.Field("realTime", &ParticleSystem::_isRealTime);
    // `Progress` divides by the life, and each particle's life is drawn between these two.
    type.Rule("life", "must be above zero",
              [](const ParticleSystem& system) { return system.life.x > 0 && system.life.y > 0; });
    type.Rule("", "needs a burst or a rate",
              [](const ParticleSystem& system) { return system._burst > 0 || system._rate > 0; });
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
    type.Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
    // Objects with a rect are painted through the graphic, as `Draw` skips them. Enabling again
    // finds the one already there.
    if (Self().FindRect()) Self().GetOrAdd<ParticleGraphic>();
    World::Current().On(Phase::Animation).WhileEnabled(*this, &ParticleSystem::Update);
    if (_playsWhenEnabled) Begin();
}

void ParticleSystem::OnDisable() {
    // Disabling drops the particles at once, without raising `OnStopped`.
    _particles.clear();
    _isEmitting = _isPlaying = _isAlive = false;
}

void ParticleSystem::ForEachSystem(FunctionRef<void(ParticleSystem&)> visit) const {
    Self().Visit(Inactive::Include, [&](Object& object) {
        if (auto* system = object.Find<ParticleSystem>()) visit(*system);
    });
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // `_isAlive` stays set, so `Update` goes on ageing the particles that are left and raises
    // `OnStopped` after the last.
    ForEachSystem([](ParticleSystem& system) { system._isEmitting = system._isPlaying = false; });
}

void ParticleSystem::Clear() {
    // Emission isn't touched: a system that is still emitting fills up again.
    ForEachSystem([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::EmitFrom(const SpriteRenderer& picture) {
    ForEachSystem([&](ParticleSystem& system) { system._source = picture; });
}

bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    ForEachSystem([&](ParticleSystem& system) { isPlaying = isPlaying || system._isPlaying; });
    return isPlaying;
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = false;
    ForEachSystem([&](ParticleSystem& system) { isAlive = isAlive || system._isAlive; });
    return isAlive;
}

// The burst waits for the update, so that a fresh copy can still be placed, or given a picture.
void ParticleSystem::Begin() {
    // A loop that is emitting runs on undisturbed, while a system without a loop starts its cycle
    // over and keeps the particles it has.
    if (!IsActiveAndEnabled() || (_loops && _isEmitting)) return;
    // A negative limit would turn into a huge size, hence the `max`.
    _particles.reserve(static_cast<size_t>(std::max(_limit, 0)));
    _cycleTime = _owed = 0;
    _isBurstDue = _isEmitting = _isPlaying = _isAlive = true;

    constexpr float WarmingStep = 0.1f;
    if (!_loops || !_isPrewarmed) return;
    // Runs through the longest life in advance, so that a loop starts out already filled: a life
    // of up to 2.05 seconds takes 20 steps. The burst goes out in the first of them.
    for (int steps = static_cast<int>(std::max(life.x, life.y) / WarmingStep); steps > 0; --steps)
        Simulate(WarmingStep);
}

void ParticleSystem::Update() {
    const float seconds = _isRealTime ? Time().RealDelta() : Time().Delta();
    // While time stands still nothing changes, and a burst that is due keeps waiting.
    if (!_isAlive || seconds == 0) return;
    Simulate(seconds);
    if (_isEmitting || !_particles.empty()) return;
    // The flags fall before the event is raised, so that a listener may call `Play` without its
    // new start being undone here.
    _isPlaying = _isAlive = false;
    OnStopped.Raise();
}

void ParticleSystem::Simulate(float seconds) {
    // Ageing and removal come before emission: the dead make room under the limit, and newborn
    // particles aren't aged in the step that bears them.
    for (Particle& particle : _particles) Age(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!_isEmitting) return;

    if (std::exchange(_isBurstDue, false)) Emit(_burst);
    // Fractions of a particle are carried over: a rate of 10 with steps of 0.25 seconds owes 2.5,
    // emits 2 and keeps 0.5, then emits 3. Without a loop, time past the duration doesn't count:
    // at 0.9 of 1 second, such a step adds just 0.1 seconds' worth.
    _owed += _rate * (_loops ? seconds : std::min(seconds, _duration - _cycleTime));
    const float whole = std::floor(_owed);
    _owed -= whole;
    // Capped while still a float, so that a huge rate or step can't overflow the integer. What the
    // cap cuts off is dropped, not owed.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(_limit))));

    _cycleTime += seconds;
    if (_loops && _cycleTime >= _duration) {
        // Subtracting keeps the overshoot, so cycles don't drift. The next burst goes out with the
        // following step.
        _cycleTime -= _duration;
        _isBurstDue = true;
    }
    // Without a loop or a rate, emission ends with the very step that sent the burst.
    _isEmitting = _loops || (_rate > 0 && _cycleTime < _duration);
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are left out, not postponed.
    count = std::min(count, _limit - static_cast<int>(_particles.size()));
    if (count <= 0 || sprites.empty()) return;
    RandomSource& chance = Service<ParticleChance>();
    const Affine fromWorld = Space().Inverse();
    // `Bear` works in the emitter's frame. Without a trail the particles are kept in that frame
    // and need no change; with one they are carried into world pixels.
    const Affine fromEmitter = _leavesTrail ? fromWorld * EmitterSpace() : Affine();
    for (int i = 0; i < count; ++i) {
        Particle& particle = _particles.emplace_back(Bear(chance));
        particle.position =
            _source ? fromWorld.Point(PointOn(*_source, chance)) : fromEmitter.Point(particle.position);
        particle.velocity = fromEmitter.Direction(particle.velocity);
        // The width follows the scale of the emitter's x axis: with a trail, an emitter at twice
        // the size turns a width of 40 into 80.
        particle.width *= glm::length(fromEmitter.x);
    }
}

Affine ParticleSystem::EmitterSpace() const {
    return Self().LocalToWorld() * Scaling(UnitsPerPixel(Self()));
}

Affine ParticleSystem::Space() const {
    // With a trail, particles stay behind in the world when the emitter moves; otherwise they
    // move, turn and scale with it.
    return _leavesTrail ? Scaling(UnitsPerPixel(Self())) : EmitterSpace();
}

void ParticleSystem::ForEachQuad(const Affine& objectPlace, Visitor visit) const {
    // Takes the particles from their frame through the world into the object's own space, then to
    // `objectPlace`. When that is the object's place in the world, as in `Draw`, the first two
    // factors cancel out.
    const Affine space = objectPlace * Self().LocalToWorld().Inverse() * Space();
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const Sprite& sprite = *particle.sprite;
        // The height follows from the sprite's proportions: a sprite of 200 by 100 at a width of
        // 40 is drawn 40 by 20.
        const Vec2 extent = sprite.Size() * (WidthOf(particle) / sprite.Size().x);
        const Vec2 right{std::cos(Radians(particle.angle)), std::sin(Radians(particle.angle))};
        // `right` and its perpendicular turn the quad about its centre, which lies at the
        // particle's position.
        visit(sprite, space * Affine{right, {-right.y, right.x}, particle.position},
              Rect::Around(Vec2(0), extent), ColorOf(particle));
    }
}

void ParticleSystem::Draw(DrawList& list) const {
    if (Self().FindRect()) return;
    ForEachQuad(Self().LocalToWorld(), [&](const Sprite& sprite, const Affine& place, const Rect& rect,
                                           Color color) { list.Quad(sprite, place, rect, {color}); });
}

}  // namespace Engine
