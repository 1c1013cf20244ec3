#pragma once
// What drawing needs of a particle system, in world space, built fresh each frame into buffers that the caller keeps
// (so a steady frame allocates nothing): one cube instance per particle, or four camera-facing corners per particle.

#include <vector>

#include "platform/core/math.h"

class ParticleSystem;

/// One lit cube: centre, edge, turn and colour.
struct ParticleCube {
    Vec3 position{0};
    float size = 1;
    Quat rotation{1, 0, 0, 0};
    Color color;
};

/// One corner of a billboard; a particle's four corners run around its quad, clockwise as the camera sees them,
/// from the bottom left, with texture coordinates (0,0) (0,1) (1,1) (1,0).
struct BillboardCorner {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

namespace ParticleGeometry {

/// Replaces `out` with the system's particles as cubes, oldest first.
void BuildCubes(const ParticleSystem& system, std::vector<ParticleCube>& out);
/// Replaces `out` with the system's particles as quads facing `eye`, each turned by its rotation about the line of
/// sight; oldest first.
void BuildBillboards(const ParticleSystem& system, const Vec3& eye, std::vector<BillboardCorner>& out);
/// The box around the system's particles in the world (each grown by its size); empty at the object when none.
Bounds WorldBounds(const ParticleSystem& system);

}  // namespace ParticleGeometry
