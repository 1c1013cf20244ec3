#pragma once
// A small static mesh that is drawn as part of a combined mesh: while it is enabled and a mesh batcher manager exists,
// it hands its mesh to the manager and hides its own renderer. A move after it was handed over shows only when its
// batcher rebuilds for another reason, so batched meshes are meant to stand still.

#include <memory>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Material;
class MeshFilter;
class MeshRenderer;
class MeshBatcherManager;

class BatchedMesh : public Component {
public:
    static void Describe(Type<BatchedMesh>& type);

    /// The mesh filter and renderer on the same object, found when it is created.
    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> renderer;
    /// The renderer's shared material, or null.
    std::shared_ptr<Material> material() const;
    /// Whether a manager draws it now.
    bool batched() const;

    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    Ref<MeshBatcherManager> batchedBy_;
};
