#pragma once
// A ribbon from its object through the live particles of a particle system, longest-lived (oldest emitted) first:
// the first pair stands at the object, one pair at every particle, each coloured with its particle's current colour.
// A particle that trails its predecessor by less than `minTimeBetweenParticles` of remaining life is made
// transparent for good, so that two particles born in one frame do not fold the ribbon. Rebuilt after every frame.

#include <memory>
#include <vector>

#include "effects/ribbon_mesh.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"

class ParticleLineRenderer : public Component {
public:
    static void Describe(Type<ParticleLineRenderer>& type);

    /// Orders particles by remaining lifetime, longest first.
    struct ParticleComparer {
        bool operator()(const Particle& a, const Particle& b) const {
            return a.remainingLifetime > b.remainingLifetime;
        }
    };

    /// The system whose particles are drawn; the buffers keep the size taken from the first one.
    ParticleSystem* particleSystem() const { return particleSystem_.get(); }
    void SetParticleSystem(ParticleSystem* system) { particleSystem_ = system; }

    void Created() override;
    void AfterFrame() override;

    float thickness = 1;
    bool alignToCamera = false;
    float minTimeBetweenParticles = 0.001f;

    /// Sized to the system's maximum particle count at creation.
    std::vector<Particle> particles;
    ParticleComparer particleComparer;

    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh;
    RibbonMesh buffers;

private:
    Ref<ParticleSystem> particleSystem_;
    bool warned_ = false;
};
