/*
 * Turns a system's live particles into what the renderer needs: cube placements, camera-facing or
 * flat quads, and a box around them all. Each function takes positions through the
 * simulation-to-world matrix and asks the system for the current size, so age effects are already
 * included. Directions and rotations are turned by the emitter only in local space; in world space
 * the turn is the identity. Nothing in the system is changed, but the billboards share one static
 * sorting buffer, so calls that build them must not overlap.
 */
#include "platform/particles/particle_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/particles/particle_system.h"
#include "platform/render/immediate_geometry.h"
#include "platform/scene/game_object.h"

namespace ParticleGeometry {

// Replaces the contents of out with one cube per particle, in the particles' own order.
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
        // An axis of almost no length cannot be normalised, so +z stands in.
        Vec3 axis = axisLength > 1e-6f ? p.axisOfRotation / axisLength : Vec3(0, 0, 1);
        // The particle's own spin applies first, then the emitter's turn.
        cube.rotation = turn * glm::angleAxis(p.rotation * Math::Deg2Rad, axis);
        cube.color = system.CurrentColor(p);
    }
}

void BuildBillboards(const ParticleSystem& system, const Vec3& eye, ImmediateGeometry& out) {
    Mat4 toWorld = system.simulationToWorld();
    bool local = system.main.simulationSpace == SimulationSpace::Local;
    Quat turn = local ? system.transform().rotation() : Quat(1, 0, 0, 0);
    bool stretched = system.renderer.renderMode == ParticleRenderMode::Stretched;
    bool horizontal = system.renderer.renderMode == ParticleRenderMode::Horizontal;
    auto particles = system.particles();
    // The drawing order, by a key that sorts ascending; kept between calls so that a steady frame allocates nothing.
    static std::vector<std::pair<float, uint32_t>> order;
    order.resize(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) order[i] = {0.0f, static_cast<uint32_t>(i)};
    for (size_t i = 0; i < particles.size() && system.renderer.sortMode != ParticleSortMode::None; ++i) {
        const Particle& p = particles[i];
        // The place in the particle array, used by the sort modes that set no other key below.
        float key = static_cast<float>(i);
        if (system.renderer.sortMode == ParticleSortMode::Distance) {
            Vec3 at = Vec3(toWorld * Vec4(p.position, 1)) - eye;
            // The squared distance, negated, puts the farthest first: particles 2 and 5 units away
            // get -4 and -25, so the one at 5 is drawn before the nearer one. The square keeps the
            // order and saves a root.
            key = -glm::dot(at, at);
        } else if (system.renderer.sortMode == ParticleSortMode::OldestOnTop) {
            key = -(p.startLifetime - p.remainingLifetime);
        }
        order[i] = {key, static_cast<uint32_t>(i)};
    }
    // Pairs with equal keys compare by index, so ties keep the array order and do not flicker
    // between frames.
    if (system.renderer.sortMode != ParticleSortMode::None) std::sort(order.begin(), order.end());
    for (const auto& [key, index] : order) {
        const Particle& p = particles[index];
        Vec3 centre = Vec3(toWorld * Vec4(p.position, 1));
        Vec3 look = centre - eye;
        float distance = glm::length(look);
        // With the eye on the particle there is no direction to normalise.
        look = distance > 1e-6f ? look / distance : Vec3(0, 0, 1);
        float size = system.CurrentSize(p);
        Vec3 r, u;  // half the quad's width and height as the camera sees it
        Vec3 base = centre;
        Vec3 velocity = turn * p.velocity;
        Vec3 across = glm::cross(look, velocity);
        float acrossLength = glm::length(across);
        // The cross product vanishes when the particle stands still or moves straight along the
        // line of sight. A stretched particle then has no visible direction and is drawn as an
        // upright quad by the other branch.
        if (stretched && acrossLength > 1e-6f) {
            // Along the motion, as seen from the eye; the particle at the front.
            float speed = glm::length(velocity);
            // Size 0.5 with length scale 2, and speed 4 with velocity scale 0.1, give a length of
            // 1 + 0.4 = 1.4.
            float length = size * system.renderer.lengthScale + speed * system.renderer.velocityScale;
            Vec3 along = velocity / speed;
            r = across / acrossLength * (size * 0.5f);
            u = along * (length * 0.5f);
            // Moved back by half the length, so that the quad's leading edge, base + u, lies on
            // the particle.
            base = centre - u;
        } else {
            // The quad's right and up as the camera sees it (left-handed: right = up x forward).
            Vec3 worldUp = std::abs(look.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
            // With a nearly vertical look, the world's y axis would give a cross product close to
            // zero, hence the change of worldUp above. A horizontal quad ignores the eye and lies
            // flat in the xz plane.
            Vec3 right = horizontal ? Vec3(1, 0, 0) : glm::normalize(glm::cross(worldUp, look));
            Vec3 up = horizontal ? Vec3(0, 0, 1) : glm::cross(look, right);
            float half = size * 0.5f;
            // Both already include the half size. At 90 degrees c is 0 and s is half, so u points
            // along right: the top has turned clockwise to the right.
            float c = half, s = 0;
            if (p.rotation != 0 && !stretched) {
                float angle = p.rotation * Math::Deg2Rad;
                c = std::cos(angle) * half;
                s = std::sin(angle) * half;
            }
            // Turned clockwise by the rotation, as the camera sees it.
            r = right * c - up * s;
            u = up * c + right * s;
        }
        // Starts at the lower left and goes round by the upper left; the same numbers give the
        // texture coordinates, -1 becoming 0 and 1 staying 1.
        static constexpr Vec2 kCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        Color32 color = Color32::From(system.CurrentColor(p));
        Vec3 normal = horizontal ? Vec3(0, 1, 0) : -look;
        uint32_t first = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec2& k = kCorners[i];
            uint32_t at =
                out.AddVertex(base + r * k.x + u * k.y, Vec2((k.x + 1) * 0.5f, (k.y + 1) * 0.5f), color, normal);
            if (i == 0) first = at;
        }
        // Names the corners as four successive indices, so no other vertex may be added between
        // them.
        out.AddQuad(first, first + 1, first + 2, first + 3);
    }
}

Bounds WorldBounds(const ParticleSystem& system) {
    Mat4 toWorld = system.simulationToWorld();
    auto particles = system.particles();
    // Without particles the limits below would stay inverted, so the box is a point at the
    // emitter.
    if (particles.empty()) return {system.transform().position(), Vec3(0)};
    // Starts inside out, so that the first particle sets both limits.
    Vec3 low(1e30f), high(-1e30f);
    bool stretched = system.renderer.renderMode == ParticleRenderMode::Stretched;
    float scale = glm::length(Vec3(toWorld[0]));  // the speed of a local particle, in world units
    for (const Particle& p : particles) {
        Vec3 at = Vec3(toWorld * Vec4(p.position, 1));
        float size = system.CurrentSize(p);
        // Half the diagonal of a cube of this edge holds the particle however it turns; a stretched one trails its
        // tail behind it.
        float reach = size * 0.8660254f;
        // The tail's full length is added on every side, whichever way it points, which makes the
        // box larger than needed but spares working out its direction.
        if (stretched)
            reach +=
                size * system.renderer.lengthScale + glm::length(p.velocity) * scale * system.renderer.velocityScale;
        low = glm::min(low, at - reach);
        high = glm::max(high, at + reach);
    }
    return Bounds::FromMinMax(low, high);
}

}  // namespace ParticleGeometry
