/*
 * Mirrors the registered shadows into one particle system, shadow i into particle i. Registering,
 * unregistering and change events just set `changed`; the work waits for Frame, which prunes the
 * list, emits missing particles, reads them into `particleBuffer`, overwrites them and hands them
 * back. Created has to run first, since it finds the system and sizes the buffer.
 */
#include "effects/blob_shadow_renderer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/color32.h"
#include "platform/scene/type.h"

void BlobShadowRenderer::Describe(Type<BlobShadowRenderer>& type) {
    type.Base<Singleton<BlobShadowRenderer>>()
        .Field("bufferSize", &BlobShadowRenderer::bufferSize)
        .Property("shadowCount", [](const BlobShadowRenderer& r) { return static_cast<int>(r.shadows.size()); });
}

void BlobShadowRenderer::Created() {
    Singleton::Created();
    particles = GetComponent<ParticleSystem>();
    // A negative bufferSize would become a huge size_t, hence the clamp to 0. The size fixed here,
    // not bufferSize itself, is the limit Frame applies.
    particleBuffer.resize(static_cast<size_t>(std::max(bufferSize, 0)));
}

void BlobShadowRenderer::RegisterShadow(BlobShadow& shadow) {
    if (shadows.capacity() == 0) shadows.reserve(static_cast<size_t>(std::max(bufferSize, 0)));
    shadows.emplace_back(&shadow);
    shadow.onChange.Add(this, &BlobShadowRenderer::OnShadowChange);
    changed = true;
}

void BlobShadowRenderer::UnregisterShadow(BlobShadow& shadow) {
    auto it = std::find(shadows.begin(), shadows.end(), Ref<BlobShadow>(&shadow));
    if (it != shadows.end()) shadows.erase(it);
    shadow.onChange.Remove(this, &BlobShadowRenderer::OnShadowChange);
    changed = true;
}

void BlobShadowRenderer::OnShadowChange(BlobShadow&) { changed = true; }

void BlobShadowRenderer::Frame() {
    ParticleSystem* system = particles.get();
    // Without a particle system the flag stays set, so the pending rewrite is not lost.
    if (!changed || !system) return;
    changed = false;
    // Shadows gone without unregistering (destroyed with the renderer's scene) are dropped first.
    std::erase_if(shadows, [](const Ref<BlobShadow>& s) { return !s; });
    size_t n = shadows.size();
    if (n > particleBuffer.size()) {
        if (!warned_)
            Log::Warning("[BlobShadowRenderer] {} shadows but room for {}; the rest are left out", n,
                         particleBuffer.size());
        warned_ = true;
        n = particleBuffer.size();
    }
    int live = system->particleCount();
    // Emits before GetParticles so that the copy includes the new particles: 5 shadows with 3 live
    // emit 2.
    if (static_cast<int>(n) > live) system->Emit(static_cast<int>(n) - live);
    size_t m = static_cast<size_t>(system->GetParticles(particleBuffer));
    for (size_t i = 0; i < std::min(n, m); ++i) {
        const BlobShadow& shadow = *shadows[i];
        Particle& particle = particleBuffer[i];
        particle.startColor = Color32::From(shadow.color).ToColor();  // 8 bits a channel
        particle.startSize = shadow.size;
        particle.position = shadow.transform().position();
    }
    // Surplus particles expire: with 3 shadows and 5 particles, indices 3 and 4 get no lifetime
    // left.
    for (size_t i = n; i < m; ++i) particleBuffer[i].remainingLifetime = 0;
    system->SetParticles(std::span(particleBuffer).first(m));
}
