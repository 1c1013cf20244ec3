#pragma once
// One particle as a particle system holds it and hands it out (GetParticles / SetParticles), and the settings that a
// single emission may give in place of the system's own.

#include <cstdint>
#include <optional>

#include "platform/core/math.h"

/// Positions and velocities are in the system's simulation space: the emitter's local space, or the world.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};  ///< units per second
    /// The axis that `rotation` turns about; billboards turn about the line of sight instead.
    Vec3 axisOfRotation{0, 0, 1};
    float rotation = 0;         ///< degrees
    float angularVelocity = 0;  ///< degrees per second
    float startSize = 1;        ///< world units: a cube's edge, a billboard's width
    float startLifetime = 1;    ///< seconds
    float remainingLifetime = 1;
    Color startColor{1, 1, 1, 1};
    /// Fixed at emission; the particle's own random choices (between two curves, say) follow from it.
    uint32_t randomSeed = 0;

    /// 0 at birth, 1 at death.
    float ageFraction() const {
        if (!(startLifetime > 0)) return 1;
        float f = 1 - remainingLifetime / startLifetime;
        return f < 0 ? 0 : f > 1 ? 1 : f;
    }
};

/// What one call of ParticleSystem::Emit sets itself; whatever is left empty comes from the system's modules.
/// A position, velocity or axis given here is in simulation space and is used as it is (the shape is not applied).
struct EmitParams {
    std::optional<Vec3> position;
    std::optional<Vec3> velocity;
    std::optional<Vec3> axisOfRotation;
    std::optional<float> rotation;  ///< degrees
    std::optional<float> angularVelocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
    std::optional<uint32_t> randomSeed;

    /// Empties every setting.
    void Reset() { *this = EmitParams{}; }
};
