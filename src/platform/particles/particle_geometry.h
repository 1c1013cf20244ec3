#pragma once
// What drawing needs of a particle system, in world space, built fresh each frame into buffers that the caller keeps
// (so a steady frame allocates nothing): one cube per particle, or a camera-facing quad per particle.

#include <vector>

#include "platform/core/math.h"

class ImmediateGeometry;
class ParticleSystem;

/// One lit cube: centre, edge, turn and colour.
struct ParticleCube {
    Vec3 position{0};
    float size = 1;
    Quat rotation{1, 0, 0, 0};
    Color color;
};

namespace ParticleGeometry {

/// Replaces `out` with the system's particles as cubes, oldest first.
void BuildCubes(const ParticleSystem& system, std::vector<ParticleCube>& out);
/// Adds the system's particles to `out` as quads facing `eye`, oldest first: each turned by its rotation about the
/// line of sight, or, in stretched mode, drawn out along its motion with v running from its tail (0) to the particle
/// (1). Four corners run clockwise as the camera sees them from the bottom left, with texture coordinates (0,0)
/// (0,1) (1,1) (1,0), and make two triangles.
void BuildBillboards(const ParticleSystem& system, const Vec3& eye, ImmediateGeometry& out);
/// The box around the system's particles in the world (each grown by its size); empty at the object when none.
Bounds WorldBounds(const ParticleSystem& system);

}  // namespace ParticleGeometry
