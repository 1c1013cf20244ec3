#include "platform/particles/particle_geometry.h"

#include <cmath>

#include "platform/particles/particle_system.h"
#include "platform/render/immediate_geometry.h"
#include "platform/scene/game_object.h"

namespace ParticleGeometry {

void BuildCubes(const ParticleSystem& system, std::vector<ParticleCube>& out) {
    auto particles = system.particles();
    out.resize(particles.size());
    Mat4 toWorld = system.simulationToWorld();
    bool local = system.main.simulationSpace == SimulationSpace::Local;
    Quat turn = local ? system.transform().rotation() : Quat(1, 0, 0, 0);
    ParticleCube* write = out.data();
    for (const Particle& p : particles) {
        ParticleCube& cube = *write++;
        cube.position = Vec3(toWorld * Vec4(p.position, 1));
        cube.size = system.CurrentSize(p);
        float axisLength = glm::length(p.axisOfRotation);
        Vec3 axis = axisLength > 1e-6f ? p.axisOfRotation / axisLength : Vec3(0, 0, 1);
        cube.rotation = turn * glm::angleAxis(p.rotation * Math::Deg2Rad, axis);
        cube.color = system.CurrentColor(p);
    }
}

void BuildBillboards(const ParticleSystem& system, const Vec3& eye, ImmediateGeometry& out) {
    Mat4 toWorld = system.simulationToWorld();
    static constexpr Vec2 kCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const Particle& p : system.particles()) {
        Vec3 centre = Vec3(toWorld * Vec4(p.position, 1));
        Vec3 look = centre - eye;
        float distance = glm::length(look);
        look = distance > 1e-6f ? look / distance : Vec3(0, 0, 1);
        // The quad's right and up as the camera sees it (left-handed: right = up x forward).
        Vec3 worldUp = std::abs(look.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        Vec3 right = glm::normalize(glm::cross(worldUp, look));
        Vec3 up = glm::cross(look, right);
        float half = system.CurrentSize(p) * 0.5f;
        float c = half, s = 0;
        if (p.rotation != 0) {
            float angle = p.rotation * Math::Deg2Rad;
            c = std::cos(angle) * half;
            s = std::sin(angle) * half;
        }
        // Turned clockwise by the rotation, as the camera sees it.
        Vec3 r = right * c - up * s, u = up * c + right * s;
        Color32 color = Color32::From(system.CurrentColor(p));
        uint32_t first = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec2& k = kCorners[i];
            uint32_t at =
                out.AddVertex(centre + r * k.x + u * k.y, Vec2((k.x + 1) * 0.5f, (k.y + 1) * 0.5f), color, -look);
            if (i == 0) first = at;
        }
        out.AddQuad(first, first + 1, first + 2, first + 3);
    }
}

Bounds WorldBounds(const ParticleSystem& system) {
    Mat4 toWorld = system.simulationToWorld();
    auto particles = system.particles();
    if (particles.empty()) return {system.transform().position(), Vec3(0)};
    Vec3 low(1e30f), high(-1e30f);
    for (const Particle& p : particles) {
        Vec3 at = Vec3(toWorld * Vec4(p.position, 1));
        // Half the diagonal of a cube of this edge holds the particle however it turns.
        float reach = system.CurrentSize(p) * 0.8660254f;
        low = glm::min(low, at - reach);
        high = glm::max(high, at + reach);
    }
    return Bounds::FromMinMax(low, high);
}

}  // namespace ParticleGeometry
