/*
 * Runs one emitter: its clock, its particles and their drawing. FrameStep turns frame time into
 * Advance, which moves and collides the living particles first and then emits the new ones, each
 * already aged to the end of the step. Both ways of emitting end in EmitOne, which needs
 * `emitter_` and `emitterRotation_` set and a RandomScope over `random_` open. Particles are
 * stored in simulation space, which is the emitter's own space or the world's. Code that alters
 * them raises `changes_`, which tells DrawSelf to rebuild its cubes.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/particles/emitter_shape.h"
#include "platform/particles/particle_cube_draw.h"
#include "platform/particles/particle_materials.h"
#include "platform/particles/particle_random.h"
#include "platform/particles/particle_step.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

namespace {

// Salts of the fixed per-particle picks between two curves over life.
constexpr uint32_t kSizeSalt = 1, kColorSalt = 2, kSpinSalt = 3, kGravitySalt = 4;

/// Moves a particle on by `seconds` under `gravity`: velocity first, then position (so a falling particle's path
/// does not depend much on the step).
void Move(Particle& p, const Vec3& gravity, float seconds) {
    // From rest, 0.1 s under a pull of 9.81 gives a speed of 0.981 and then, using that new speed,
    // a fall of 0.0981.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using PS = ParticleSystem;
    // The casts pick one overload of each action, the one without arguments or, for Emit, the one
    // that takes a count.
    type.Base<Drawable>()
        .Field("main", &PS::main)
        .Field("emission", &PS::emission)
        .Field("shape", &PS::shape)
        .Field("colorOverLifetime", &PS::colorOverLifetime)
        .Field("sizeOverLifetime", &PS::sizeOverLifetime)
        .Field("rotationOverLifetime", &PS::rotationOverLifetime)
        .Field("collision", &PS::collision)
        .Field("renderer", &PS::renderer)
        .Property("isPlaying", &PS::isPlaying)
        .Property("isEmitting", &PS::isEmitting)
        .Property("isPaused", &PS::isPaused)
        .Property("isStopped", &PS::isStopped)
        .Property("particleCount", &PS::particleCount)
        .Property("time", &PS::time)
        .Action("Play", static_cast<void (PS::*)()>(&PS::Play))
        .Action("Stop", static_cast<void (PS::*)()>(&PS::Stop))
        .Action("Pause", static_cast<void (PS::*)()>(&PS::Pause))
        .Action("Clear", static_cast<void (PS::*)()>(&PS::Clear))
        .Action("Emit", static_cast<void (PS::*)(int)>(&PS::Emit));
}

// ---- Life

void ParticleSystem::Created() {
    // Storage and a seeded sequence exist from the start, so Emit works on a system that has never
    // been played.
    EnsureCapacity();
    Reseed();
    if (sharedMaterials.empty() && renderer.renderMode != ParticleRenderMode::Cube)
        SetSharedMaterial(ParticleMaterials::Billboard());
}

void ParticleSystem::Enabled() {
    Drawable::Enabled();
    ParticleStep::Add(*this);
    // Forgets any movement made while disabled, which would otherwise count as distance travelled
    // and let go a trail of particles. PlayOwn does not cover this, because it leaves a system
    // that is still playing as it is.
    lastPosition_ = transform().position();
    if (main.playOnAwake) PlayOwn();
}

void ParticleSystem::Disabled() {
    // Particles and the playing state are kept, so a system enabled again goes on from where it
    // was.
    ParticleStep::Remove(*this);
    Drawable::Disabled();
}

// Calls `visit` on this system and, if asked, on every particle system below its object, inactive
// children included. Other particle systems on this same object are not visited.
template <class F>
void ParticleSystem::ForEachInTree(bool withChildren, F&& visit) {
    visit(*this);
    if (!withChildren) return;
    // Depth first, without a list, so that a clock that steps a tree of systems allocates nothing.
    auto walk = [&](auto& self, const Transform& t) -> void {
        for (size_t i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.GetChild(i).gameObject();
            for (const auto& c : child.components())
                if (auto* system = dynamic_cast<ParticleSystem*>(c.get())) visit(*system);
            self(self, child.transform());
        }
    };
    walk(walk, transform());
}

void ParticleSystem::Play(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& s) { s.PlayOwn(); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEachInTree(withChildren, [behavior](ParticleSystem& s) { s.StopOwn(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& s) { s.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& s) {
        // Playing and emission go on; just the living particles are dropped.
        s.particles_.clear();
        ++s.changes_;
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachInTree(withChildren, [seconds, restart](ParticleSystem& s) { s.SimulateOwn(seconds, restart); });
}

void ParticleSystem::PlayOwn() {
    // A paused system resumes where it was, and one already playing is left alone. A stopped one
    // starts a new cycle, with any particles still alive from the last run kept.
    paused_ = false;
    if (!playing_) Restart();
}

void ParticleSystem::StopOwn(StopBehavior behavior) {
    // Particles that are not cleared live out their lives, since Advance updates them whether or
    // not the system plays. Pause is lifted too, or they would hang in place.
    playing_ = emitting_ = paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
    ++changes_;
}

void ParticleSystem::SimulateOwn(float seconds, bool restart) {
    ++changes_;
    if (restart) {
        particles_.clear();
        Restart();
    }
    // The system is left paused at the simulated moment; Play sets it going from there.
    paused_ = true;
    lastPosition_ = transform().position();
    float total = seconds * main.simulationSpeed;
    // Written this way round so that a NaN time is turned away along with zero and negative ones.
    if (!(total > 0)) return;
    // Equal steps, none longer than `kSimulateStep`: a total of 2.5 such steps is run as three,
    // each a third of the total.
    int steps = static_cast<int>(std::ceil(total / kSimulateStep));
    float step = total / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) Advance(step);
}

void ParticleSystem::Restart() {
    EnsureCapacity();
    Reseed();
    ResetBursts();
    playing_ = emitting_ = true;
    // Arms the stop action, which FrameStep carries out once the system has stopped.
    finishing_ = true;
    time_ = 0;
    // A negative delay counts as none.
    delayLeft_ = std::max(main.startDelay, 0.0f);
    rateDue_ = distanceDue_ = 0;
    lastPosition_ = transform().position();
}

void ParticleSystem::Reseed() {
    // An automatic seed uses up one number of the generator's current sequence; a fixed seed uses
    // none and repeats the same sequence at each restart.
    random_ = ParticleRandom::StateOf(main.autoRandomSeed ? Random::Next() : main.randomSeed);
}

// `burstNext_[i]` is the number of the next cycle of burst i. Resizing here follows a burst list
// that has changed since the last reset.
void ParticleSystem::ResetBursts() {
    if (burstNext_.size() != emission.bursts.size()) burstNext_.resize(emission.bursts.size());
    std::fill(burstNext_.begin(), burstNext_.end(), 0);
}

// Grows and never shrinks. As EmitOne stops at `maxParticles`, adding particles within a step
// never reallocates the list. A negative maximum counts as zero.
void ParticleSystem::EnsureCapacity() {
    size_t wanted = static_cast<size_t>(std::max(main.maxParticles, 0));
    if (particles_.capacity() < wanted) particles_.reserve(wanted);
}

// ---- Particles in and out

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& params, int count) {
    if (count <= 0) return;
    EnsureCapacity();
    // Local particles are stored in the emitter's space, so they need no transform at birth; world
    // particles take the emitter's placement of this moment.
    emitter_ = main.simulationSpace == SimulationSpace::World ? transform().localToWorld() : Mat4(1);
    emitterRotation_ = main.simulationSpace == SimulationSpace::World ? transform().rotation() : Quat(1, 0, 0, 0);
    RandomScope scope(random_);
    for (int i = 0; i < count; ++i) EmitOne(&params, 0, Vec3(0));
    // Particles emitted by hand on a stopped system arm the stop action again.
    finishing_ = true;
    ++changes_;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    // Copies as many as fit, from the front of the list, in simulation space; the result is the
    // number written.
    size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    EnsureCapacity();
    // Particles beyond `maxParticles` are dropped from the end.
    size_t n = std::min(in.size(), static_cast<size_t>(std::max(main.maxParticles, 0)));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    ++changes_;
    if (n) finishing_ = true;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.startColor;
    if (colorOverLifetime.enabled) {
        // The fraction comes from the particle's seed, so its pick between two gradients holds for
        // life. The salt differs from the one for size, so the two picks are independent.
        Color k = colorOverLifetime.color.Evaluate(p.ageFraction(), ParticleRandom::Fraction(p.randomSeed, kColorSalt));
        c = Color(c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a);
    }
    return c;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetime.enabled) return p.startSize;
    return p.startSize *
           sizeOverLifetime.size.Evaluate(p.ageFraction(), ParticleRandom::Fraction(p.randomSeed, kSizeSalt));
}

Mat4 ParticleSystem::simulationToWorld() const {
    // The counterpart of the choice made for `emitter_`: local particles get the object's
    // transform when they are drawn, world ones had it at birth.
    return main.simulationSpace == SimulationSpace::Local ? transform().localToWorld() : Mat4(1);
}

float ParticleSystem::cycleFraction() const {
    // The floor of a millisecond keeps a zero duration from dividing by zero. Emission and
    // EmitSpan use the same floor, so all three agree on where the cycle ends.
    float duration = std::max(main.duration, 1e-3f);
    return Math::Clamp01(time_ / duration);
}

// ---- Drawing

Bounds ParticleSystem::worldBounds() { return ParticleGeometry::WorldBounds(*this); }

void ParticleSystem::Build(ImmediateGeometry& out, const Vec3& eye) {
    ParticleGeometry::BuildBillboards(*this, eye, out);
}

int ParticleSystem::DrawSelf(const Vec3&) {
    // The shadow pass and the picture draw the same cubes.
    uint64_t placement = transform().version();
    // The cubes stay valid while neither the particles nor the object's transform has changed. A
    // new method that alters particles must raise `changes_`, or the old cubes are drawn.
    if (cubesBuilt_ != changes_ || cubesPlacement_ != placement) {
        ParticleGeometry::BuildCubes(*this, cubes_);
        cubesBuilt_ = changes_;
        cubesPlacement_ = placement;
    }
    return ParticleCubeDraw::Draw(cubes_);
}

// ---- Stepping

void ParticleSystem::FrameStep(float scaledSeconds, float unscaledSeconds) {
    // Pausing holds back the clock alone; the check for the stop action below still runs.
    if (!paused_) {
        float seconds = (main.useUnscaledTime ? unscaledSeconds : scaledSeconds) * main.simulationSpeed;
        if (seconds > 0) Advance(seconds);
    }
    if (finishing_ && isStopped()) {
        // Cleared before acting, so the action happens once until Restart, Emit or SetParticles
        // arms it again.
        finishing_ = false;
        if (main.stopAction == StopAction::Destroy)
            ::Destroy(gameObject());
        else if (main.stopAction == StopAction::Disable)
            gameObject().SetActive(false);
    }
}

void ParticleSystem::Advance(float seconds) {
    EnsureCapacity();
    ++changes_;
    const Transform& placement = transform();
    Vec3 position = placement.position();
    // Must come before Emission: new particles have already been moved by their age in EmitOne,
    // and updating them here as well would move them twice.
    UpdateParticles(seconds);
    if (playing_ && emitting_) {
        bool world = main.simulationSpace == SimulationSpace::World;
        emitter_ = world ? placement.localToWorld() : Mat4(1);
        emitterRotation_ = world ? placement.rotation() : Quat(1, 0, 0, 0);
        Emission(seconds, lastPosition_);
    }
    lastPosition_ = position;
    // After the last cycle the system counts as playing until its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::UpdateParticles(float seconds) {
    if (particles_.empty()) return;
    bool local = main.simulationSpace == SimulationSpace::Local;
    // Gravity points down in the world, so for local particles it is turned into the emitter's
    // space. Only the rotation is undone, which keeps the pull at full strength under a scaled
    // emitter.
    Quat toSimulation = local ? glm::inverse(transform().rotation()) : Quat(1, 0, 0, 0);
    Vec3 down = toSimulation * Vec3(0, -kGravity, 0);
    // A constant modifier is worked out once for all particles; otherwise the loop evaluates it
    // for each, with that particle's own fixed fraction.
    bool gravityVaries = main.gravityModifier.mode != MinMaxCurve::Mode::Constant;
    Vec3 gravity = down * main.gravityModifier.constant;
    float cycle = cycleFraction();

    planes_.clear();
    if (collision.enabled) {
        for (const Ref<GameObject>& ref : collision.planes) {
            GameObject* object = ref.get();
            // Planes whose object is gone or inactive are passed over.
            if (!object || !object->activeInHierarchy()) continue;
            const Transform& t = object->transform();
            Vec3 point = t.position(), normal = t.up();
            if (local) {
                point = transform().InverseTransformPoint(point);
                normal = glm::normalize(toSimulation * normal);
            }
            planes_.push_back({point, normal});
        }
    }

    // Survivors are moved down over the dead in one pass, which keeps their order and needs no
    // second list. `kept` is the next free place, and a `continue` before it is raised drops the
    // particle.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.remainingLifetime -= seconds;
        if (p.remainingLifetime <= 0) continue;
        if (rotationOverLifetime.enabled)
            p.angularVelocity = rotationOverLifetime.angularVelocity.Evaluate(
                p.ageFraction(), ParticleRandom::Fraction(p.randomSeed, kSpinSalt));
        if (gravityVaries)
            gravity = down * main.gravityModifier.Evaluate(cycle, ParticleRandom::Fraction(p.randomSeed, kGravitySalt));
        Move(p, gravity, seconds);
        bool dead = false;
        if (!planes_.empty()) {
            // Uses the size at the present age, so a shrinking particle comes closer to the plane
            // before it bounces.
            float reach = CurrentSize(p) * 0.5f * collision.radiusScale;
            for (const Plane& plane : planes_) {
                float depth = glm::dot(p.position - plane.point, plane.normal) - reach;
                float into = glm::dot(p.velocity, plane.normal);
                // A particle already moving away is left alone, so one still inside the plane's
                // reach is not bounced back into it.
                if (depth >= 0 || into >= 0) continue;
                Vec3 across = p.velocity - plane.normal * into;
                // With normal (0,1,0), velocity (2,-4,0), bounce 0.5 and dampen 0.25, `into` is -4
                // and `across` is (2,0,0), so the new velocity is (1.5,2,0).
                p.velocity = across * (1 - collision.dampen) - plane.normal * (into * collision.bounce);
                // `depth` is negative here, so this pushes the particle out along the normal until
                // it just touches: a centre 0.3 above the plane with a reach of 0.5 is raised by
                // 0.2.
                p.position -= plane.normal * depth;
                p.remainingLifetime -= collision.lifetimeLoss * p.startLifetime;
                if (p.remainingLifetime <= 0 || glm::length(p.velocity) < collision.minKillSpeed) dead = true;
            }
        }
        if (dead) continue;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
}

void ParticleSystem::Emission(float seconds, const Vec3& startPosition) {
    RandomScope scope(random_);
    float at = 0;
    // A delay that ends within the step leaves the rest for emission: with 0.03 s to wait in a
    // step of 0.05 s, emission covers the last 0.02 s.
    if (delayLeft_ > 0) {
        float wait = std::min(delayLeft_, seconds);
        delayLeft_ -= wait;
        at = wait;
    }
    if (at >= seconds) return;
    float duration = std::max(main.duration, 1e-3f);
    float startAt = at;
    // The cycle runs on with emission off too, so that a non-looping system ends.
    while (at < seconds && emitting_) {
        float left = seconds - at;
        // The step is cut wherever a cycle ends. With duration 1, `time_` at 0.9 and a step of
        // 0.3, a looping system emits over 0.1 s, starts again at 0 and emits over the other 0.2
        // s.
        bool endsCycle = left >= duration - time_;
        float span = endsCycle ? duration - time_ : left;
        if (emission.enabled) EmitSpan(time_, span, at, seconds, startPosition);
        at += span;
        if (!endsCycle) {
            time_ += span;
            break;
        }
        if (main.looping) {
            time_ = 0;
            // Without this the bursts would fire in the first cycle only.
            ResetBursts();
        } else {
            // Held at the end, so that later reads of the cycle fraction give 1 and not 0.
            time_ = duration;
            emitting_ = false;
        }
    }

    // By distance: spread along the emitter's path over the part of the step after the delay.
    if (emission.enabled && emission.rateOverDistance.Max() > 0) {
        Vec3 end = transform().position();
        float moved = glm::length(end - startPosition);
        distanceDue_ += moved * emission.rateOverDistance.Evaluate(cycleFraction(), Random::Value());
        int due = static_cast<int>(distanceDue_);
        // The part below one particle is carried over, so slow movement still adds up: 1.9 due
        // lets one go and keeps 0.9.
        distanceDue_ -= static_cast<float>(due);
        float window = seconds - startAt;
        for (int k = 0; k < due; ++k) {
            float fraction = (static_cast<float>(k) + 1) / static_cast<float>(due);
            float age = window * (1 - fraction);
            EmitOne(nullptr, age, (startPosition - end) * (1 - fraction));
        }
    }
}

// Emits for one stretch of a cycle. `cycleStart` is its place in the cycle, while `at` is its
// place in the step; the two differ after a delay or a loop. A particle born `s` seconds into the
// step gets the age `step - s`.
void ParticleSystem::EmitSpan(float cycleStart, float span, float at, float step, const Vec3& startPosition) {
    float duration = std::max(main.duration, 1e-3f);
    Vec3 end = transform().position();
    bool world = main.simulationSpace == SimulationSpace::World;
    // Where the emitter stood `s` seconds into the step, relative to where it stands now.
    auto shiftAt = [&](float s) { return world ? (startPosition - end) * (1 - s / step) : Vec3(0); };

    float rate = emission.rateOverTime.Evaluate(cycleStart / duration, Random::Value());
    if (rate > 0) {
        // The carried part sets when the next particle is due. At rate 10 with 0.25 carried, a
        // span of 0.2 s makes 2.25 due: births fall 0.075 and 0.175 s into the span, and 0.25 is
        // carried on.
        float before = rateDue_;
        rateDue_ += rate * span;
        int due = static_cast<int>(rateDue_);
        rateDue_ -= static_cast<float>(due);
        for (int k = 1; k <= due; ++k) {
            float s = at + (static_cast<float>(k) - before) / rate;
            EmitOne(nullptr, step - s, shiftAt(s));
        }
    }

    // The second bound covers bursts added since the last reset, which wait for the next one.
    for (size_t i = 0; i < emission.bursts.size() && i < burstNext_.size(); ++i) {
        const Burst& burst = emission.bursts[i];
        float interval = std::max(burst.interval, 1e-3f);
        for (;;) {
            int cycle = burstNext_[i];
            if (burst.cycles > 0 && cycle >= burst.cycles) break;
            float when = std::max(burst.time, 0.0f) + interval * static_cast<float>(cycle);
            // The end is exclusive, so a burst due exactly there belongs to the next stretch and
            // does not fire twice.
            if (when >= cycleStart + span) break;
            // Counted before the chance is drawn, so a cycle that fails is used up and not tried
            // again in the next step.
            ++burstNext_[i];
            float fraction = Random::Value();
            if (burst.probability < 1 && Random::Value() > burst.probability) continue;
            int count = static_cast<int>(std::lround(burst.count.Evaluate(when / duration, fraction)));
            // A burst whose moment has already passed fires at the start of this stretch.
            float s = at + std::max(when - cycleStart, 0.0f);
            for (int k = 0; k < count; ++k) EmitOne(nullptr, step - s, shiftAt(s));
        }
    }
}

void ParticleSystem::EmitOne(const EmitParams* params, float age, const Vec3& shift) {
    // At the maximum, new particles are dropped; living ones are not replaced.
    if (particles_.size() >= static_cast<size_t>(std::max(main.maxParticles, 0))) return;
    Particle p;
    p.randomSeed = params && params->randomSeed ? *params->randomSeed : Random::Next();
    float cycle = cycleFraction();
    float speed;
    ShapePoint start;
    {
        // The particle's own sequence: the same seed makes the same particle.
        Random::State own = ParticleRandom::StateOf(p.randomSeed);
        RandomScope scope(own);
        // The order of these draws is part of what a seed means: adding, removing or swapping one
        // changes the particles that existing seeds give.
        p.startLifetime = main.startLifetime.Evaluate(cycle, Random::Value());
        speed = main.startSpeed.Evaluate(cycle, Random::Value());
        p.startSize = main.startSize.Evaluate(cycle, Random::Value());
        p.rotation = main.startRotation.Evaluate(cycle, Random::Value());
        p.startColor = main.startColor.Evaluate(cycle, Random::Value());
        p.axisOfRotation = Random::OnUnitSphere();
        start = SampleShape(shape);
    }
    if (main.startRotation3D) {
        // The same turn as one about a single axis.
        const Quat turn = glm::normalize(Math::Euler(main.startRotationXYZ * 57.29578f));
        // The absolute value picks the shorter way round, at most 180 degrees, and the axis is
        // flipped to match. A turn of 270 degrees about +z has w = -0.707 and becomes 90 degrees
        // about -z. With no turn at all the axis has no length, so +z stands in.
        const float half = std::acos(std::clamp(std::abs(turn.w), 0.0f, 1.0f));
        const Vec3 axis(turn.x, turn.y, turn.z);
        p.rotation = glm::degrees(2 * half);
        p.axisOfRotation = glm::length(axis) > 1e-6f ? glm::normalize(turn.w < 0 ? -axis : axis) : Vec3(0, 0, 1);
    }
    p.position = Vec3(emitter_ * Vec4(start.position, 1)) + shift;
    // Only the emitter's rotation acts on the direction, so its scale moves the starting point but
    // does not change the speed.
    p.velocity = emitterRotation_ * start.direction * speed;
    // Given values replace the drawn ones after all draws are done, so setting one leaves the
    // others as the seed made them. Position and velocity are taken as simulation space values,
    // without the emitter's transform or `shift`.
    if (params) {
        if (params->position) p.position = *params->position;
        if (params->velocity) p.velocity = *params->velocity;
        if (params->axisOfRotation) p.axisOfRotation = *params->axisOfRotation;
        if (params->rotation) p.rotation = *params->rotation;
        if (params->angularVelocity) p.angularVelocity = *params->angularVelocity;
        if (params->startSize) p.startSize = *params->startSize;
        if (params->startLifetime) p.startLifetime = *params->startLifetime;
        if (params->startColor) p.startColor = *params->startColor;
    }
    // Set after the given values, so that a given lifetime counts in full.
    p.remainingLifetime = p.startLifetime;
    if (age > 0) {
        // Born during the step: it has already lived the rest of it.
        p.remainingLifetime -= age;
        // A particle whose whole life fits in the rest of the step is never added.
        if (p.remainingLifetime <= 0) return;
        Quat toSimulation =
            main.simulationSpace == SimulationSpace::Local ? glm::inverse(transform().rotation()) : Quat(1, 0, 0, 0);
        Vec3 gravity = toSimulation * Vec3(0, -kGravity, 0) *
                       main.gravityModifier.Evaluate(cycle, ParticleRandom::Fraction(p.randomSeed, kGravitySalt));
        // Uses the same salt for gravity as UpdateParticles, so the particle keeps one pull from
        // birth onwards. Planes are first tested in its next step.
        Move(p, gravity, age);
    }
    particles_.push_back(p);
}
