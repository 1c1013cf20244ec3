#pragma once
// A particle system: a component that emits particles over a cycle (by rate, by distance moved and in bursts) or one
// at a time, moves them under gravity, bounces them off planes, ages them and lets them die. Its modules hold the
// designer's settings; the particle step moves every enabled system once a frame, after AfterFrame, and drawing reads
// the particles' positions, colours and sizes at their age.
//
// It draws itself in one draw: camera-facing billboards, plain or stretched along their motion (with the renderer's
// transparent things), or small lit cubes in one instanced draw (with the opaque ones, casting shadows when
// `castShadows`); `materials` picks the material, else a soft dot or plain lit.
//
// Life: Play starts a cycle (after `startDelay`); a looping system goes on until Stop, a non-looping one stops
// emitting at the end of its duration and stops playing once its last particle has died. Then its `stopAction` may
// destroy or disable its object, which is how a burst let go of by its owner ends itself. Particles that are alive
// when the system stops live out their lives; Pause holds everything still.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/particles/particle.h"
#include "platform/particles/particle_geometry.h"
#include "platform/particles/particle_modules.h"
#include "platform/render/drawable.h"

class ParticleSystem : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// The pull that `gravityModifier` 1 gives, in units per second squared, downwards in the world.
    static constexpr float kGravity = 9.81f;
    /// The longest step that Simulate takes; longer spans are cut into steps of this or less.
    static constexpr float kSimulateStep = 1.0f / 60.0f;

    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    CollisionModule collision;
    RendererModule renderer;

    // The calls with `withChildren` also reach every particle system on the objects below this one.
    /// Starts a cycle (keeping live particles), or goes on after a pause.
    void Play() { Play(true); }
    void Play(bool withChildren);
    /// Stops emitting; live particles die out, or are cleared at once.
    void Stop() { Stop(true); }
    void Stop(bool withChildren, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause() { Pause(true); }
    void Pause(bool withChildren);
    /// Removes every particle.
    void Clear() { Clear(true); }
    void Clear(bool withChildren);
    /// Moves the system on by `seconds` at once, in steps of at most kSimulateStep, and leaves it paused until Play
    /// (so a clock can step it by hand). With `restart` it first clears it and starts a cycle (with the same seed,
    /// unless `autoRandomSeed`); without, it goes on from where it is, and a stopped system's particles only age.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    /// Emits `count` particles now from the shape, whether or not the system plays; they live while it is unpaused.
    void Emit(int count);
    /// Emits `count` particles with the values that `params` gives; the rest come from the modules.
    void Emit(const EmitParams& params, int count);

    /// Copies up to `out.size()` particles, oldest first; returns how many.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces every particle (up to `maxParticles`); one whose remaining lifetime is 0 or less dies in the next step.
    void SetParticles(std::span<const Particle> particles);
    std::span<const Particle> particles() const { return particles_; }

    /// Playing and not paused (after Stop, or once a non-looping cycle's last particle has died, it is not).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    /// Not playing and no particle alive: nothing more will happen until Play or Emit.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    /// A particle's colour and size at its age (the start values times the values over life).
    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;
    /// Takes simulation space to the world: the object's placement for local space, nothing for world space.
    Mat4 simulationToWorld() const;

    /// One frame of the particle step: moves the system on by the frame's scaled (or unscaled) seconds, then ends
    /// it by its stop action when it has finished.
    void FrameStep(float scaledSeconds, float unscaledSeconds);

    // Drawing.
    Bounds worldBounds() override;
    bool immediate() const override { return renderer.renderMode != ParticleRenderMode::Cube; }
    void Build(ImmediateGeometry& out, const Vec3& eye) override;
    bool drawsItself() const override { return renderer.renderMode == ParticleRenderMode::Cube; }
    int DrawSelf(const Vec3& eye) override;

    ParticleSystem() { castShadows = false; }
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    template <class F>
    void ForEachInTree(bool withChildren, F&& visit);
    void PlayOwn();
    void StopOwn(StopBehavior behavior);
    void SimulateOwn(float seconds, bool restart);
    void Restart();
    void Reseed();
    void ResetBursts();
    void EnsureCapacity();
    /// One step of `seconds`: the live particles, then what is born during it.
    void Advance(float seconds);
    void UpdateParticles(float seconds);
    void Emission(float seconds, const Vec3& startPosition);
    /// Emits the rate's and bursts' particles of one stretch of the cycle that starts `at` seconds into the step.
    void EmitSpan(float cycleStart, float span, float at, float step, const Vec3& startPosition);
    /// Emits one particle `at` seconds into a step of `step` seconds, as if the emitter stood `shift` away from where
    /// it stands now (in world space, where it stood at that moment).
    void EmitOne(const EmitParams* params, float age, const Vec3& shift);
    float cycleFraction() const;

    struct Plane {
        Vec3 point;
        Vec3 normal;
    };

    std::vector<Particle> particles_;
    std::vector<int> burstNext_;       // per burst, the next cycle to fire
    std::vector<Plane> planes_;        // the collision planes of this step, in simulation space
    std::vector<ParticleCube> cubes_;  // the cubes as last drawn
    uint64_t changes_ = 0;  // counts changes to the particles, so that the cubes are built once for both passes
    uint64_t cubesBuilt_ = ~uint64_t(0), cubesPlacement_ = 0;
    Random::State random_{};
    Mat4 emitter_{1};  // emitter space to simulation space, for this step
    Quat emitterRotation_{1, 0, 0, 0};
    Vec3 lastPosition_{0};  // the emitter's world position at the end of the last step
    float time_ = 0, delayLeft_ = 0;
    float rateDue_ = 0, distanceDue_ = 0;  // parts of a particle owed by the rates
    bool playing_ = false, emitting_ = false, paused_ = false;
    bool finishing_ = false;  // played or emitted, and not yet ended by the stop action
};
