#pragma once

#include <span>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/particles/particle_style.h"

namespace Engine {

class SpriteRenderer;

/// Emits small sprites: a burst at the start of each cycle, and a steady rate during it. On an object with
/// a rectangle it belongs to the interface, and is drawn at its place in the canvas.
///
/// The operations and the queries take in the systems below its object, so an effect of several is used as
/// one. Disabling it clears it. Particles draw on a generator of their own, and never change the game's luck.
class ParticleSystem final : public Drawable, private ParticleStyle {
public:
    using Visitor =
        FunctionRef<void(const Sprite& sprite, const Affine& place, const Rect& rect, Color color)>;

    static void Describe(Type<ParticleSystem>& type);

    ParticleSystem() { SetSortingLayer(SortingLayer::Effects); }

    /// Begins a cycle, unless it is looping already. The particles that are there live on.
    void Play();
    /// Stops emitting. The particles that are there live on.
    void Stop();
    void Clear();
    /// From now on particles are born on the visible parts of that picture, for as long as it exists.
    void EmitFrom(const SpriteRenderer& picture);

    /// From `Play` until `Stop`, or until it has run out.
    bool IsPlaying() const;
    /// Whether it emits, or still has particles.
    bool IsAlive() const;
    /// Its own alone.
    std::span<const Particle> Particles() const { return _particles; }

    /// Gives each of its own particles as a quad, oldest first. `objectPlace` is where its object is drawn.
    void ForEachQuad(const Affine& objectPlace, Visitor visit) const;
    void Draw(DrawList& list) const override;

    /// It no longer emits, and the last of its own particles has gone.
    Event<> OnStopped;

private:
    friend class Type<ParticleSystem>;

    void OnEnable() override;
    void OnDisable() override;

    void ForEachSystem(FunctionRef<void(ParticleSystem&)> visit) const;
    void Begin();
    void Update();
    void Simulate(float seconds);
    void Emit(int count);
    /// From the pixels in which particles move to the world.
    Affine Space() const;
    Affine EmitterSpace() const;

    int _burst = 0;
    float _rate = 0;  // per second
    float _duration = 1;
    int _limit = 300;  // of particles at a time
    bool _loops = false;
    bool _isPrewarmed = false;  // a loop begins as if it had run for a lifetime
    bool _playsWhenEnabled = true;
    bool _leavesTrail = false;  // particles stay behind when the object moves
    bool _isRealTime = false;

    Ref<const SpriteRenderer> _source;
    std::vector<Particle> _particles;
    float _cycleTime = 0;
    float _owed = 0;  // the fraction of a particle that the rate has earned
    bool _isBurstDue = false;
    bool _isEmitting = false;
    bool _isPlaying = false;
    bool _isAlive = false;
};

}  // namespace Engine
