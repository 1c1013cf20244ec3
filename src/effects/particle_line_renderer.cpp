/*
 * Copies the live particles, sorts them by age and lays vertex pairs from the object through them.
 * Created must come first, as it fixes the room for particles and ribbon from the system's
 * maximum. AfterFrame also writes the particles back, so both the sorted order and any blanked
 * colour reach the system.
 */
#include "effects/particle_line_renderer.h"

#include <algorithm>

#include "effects/particle_buffer.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"

void ParticleLineRenderer::Describe(Type<ParticleLineRenderer>& type) {
    type.Base<Component>()
        .Field("thickness", &ParticleLineRenderer::thickness)
        .Field("alignToCamera", &ParticleLineRenderer::alignToCamera)
        .Field("minTimeBetweenParticles", &ParticleLineRenderer::minTimeBetweenParticles);
}

void ParticleLineRenderer::Created() {
    meshFilter = GetComponent<MeshFilter>();
    mesh = TakeOrMakeMesh(meshFilter.get());
    particleSystem_ = GetComponent<ParticleSystem>();
    int capacity = particleSystem_ ? std::max(particleSystem_->main.maxParticles, 0) : 0;
    particles.resize(static_cast<size_t>(capacity));
    buffers.Allocate(capacity);
}

void ParticleLineRenderer::AfterFrame() {
    ParticleSystem* system = particleSystem_.get();
    if (!mesh) return;
    int count = system ? system->particleCount() : 0;
    if (count <= 0) {
        mesh->Clear();
        return;
    }
    if (static_cast<size_t>(count) > particles.size() && !warned_) {
        Log::Warning("[ParticleLineRenderer] {} holds {} particles but room for {}; the rest are left out",
                     gameObject().path(), count, particles.size());
        warned_ = true;
    }
    count = system->GetParticles(particles);
    // Checked again because a buffer without room can yield nothing, and the code below needs
    // live[0].
    if (count <= 0) {
        mesh->Clear();
        return;
    }
    auto live = std::span(particles).first(static_cast<size_t>(count));
    // Particles with equal remaining life keep their relative order.
    std::stable_sort(live.begin(), live.end(), particleComparer);

    Vec3 camera = alignToCamera ? MainCameraPosition() : Vec3(0);
    Mat4 worldToLocal = transform().worldToLocal();
    Vec3 own = transform().position();
    // Without camera alignment a fixed +y serves as the facing for the whole ribbon.
    Vec3 facing = alignToCamera ? camera - live[0].position : Vec3(0, 1, 0);
    buffers.Clear();
    buffers.Pair(0, own, live[0].position - own, facing, thickness, worldToLocal, true);
    buffers.PairColor(0, RibbonMesh::Bytes(system->CurrentColor(live[0])));
    for (size_t i = 0; i < live.size(); ++i) {
        Particle& particle = live[i];
        Vec3 previous = i == 0 ? own : live[i - 1].position;
        if (alignToCamera) facing = camera - particle.position;
        // After sorting the difference is never negative. With the default 0.001, lives of 2.0 and
        // 1.9995 seconds are too close, so the second particle is blanked; the first has no
        // predecessor and is exempt.
        if (i > 0 && live[i - 1].remainingLifetime - particle.remainingLifetime < minTimeBetweenParticles)
            particle.startColor = Color(0, 0, 0, 0);
        // The object's pair takes index 0, so particle 0 starts at 2 and particle 1 at 4.
        buffers.Pair(2 * i + 2, particle.position, particle.position - previous, facing, thickness, worldToLocal, true);
        buffers.Quad(i);
        buffers.PairColor(2 * i + 2, RibbonMesh::Bytes(system->CurrentColor(particle)));
    }
    // Without this the blanked start colours would be lost with the next read from the system.
    ParticleBuffer::WriteBack(*system, live);
    buffers.Upload(*mesh);
}
