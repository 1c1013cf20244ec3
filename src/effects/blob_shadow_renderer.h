#pragma once
// The global manager of blob shadows: one particle of the particle system on its object for every registered shadow,
// so that all of them cost one draw. Its particles are rewritten, all at once, only in the frame after a shadow
// registers, unregisters or reports a change. It handles `bufferSize` shadows; those registered beyond are left out,
// with one warning.

#include <vector>

#include "effects/blob_shadow.h"
#include "foundation/core/singleton.h"
#include "platform/particles/particle_system.h"

class BlobShadowRenderer : public Singleton<BlobShadowRenderer> {
public:
    static void Describe(Type<BlobShadowRenderer>& type);

    void RegisterShadow(BlobShadow& shadow);
    void UnregisterShadow(BlobShadow& shadow);
    void OnShadowChange(BlobShadow& shadow);

    void Created() override;
    void Frame() override;

    int bufferSize = 1000;
    Ref<ParticleSystem> particles;
    std::vector<Particle> particleBuffer;
    bool changed = false;
    /// In registration order.
    std::vector<Ref<BlobShadow>> shadows;

private:
    bool warned_ = false;
};
