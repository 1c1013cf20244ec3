#pragma once
// Packs batched meshes into combined meshes: a pool of mesh batchers, each drawing meshes of one material below its
// vertex budget. A new mesh joins the batcher taken last when it fits there and shares its material; otherwise it
// starts a batcher of its own from the pool. A batcher whose last mesh leaves goes back to the pool. The batchers
// hang under the manager's object, which is expected at the world origin.

#include <vector>

#include "board/mesh_batcher.h"
#include "foundation/core/prefab_pool.h"
#include "platform/core/ref.h"

class BatchedMesh;

class MeshBatcherManager : public PrefabPool<MeshBatcher> {
public:
    static void Describe(Type<MeshBatcherManager>& type);

    /// The manager created last, while it lives.
    static MeshBatcherManager* instance() { return instance_.get(); }

    /// Every batcher taken from the pool, in the order taken; one given back stays, and is listed again when taken
    /// again.
    std::vector<Ref<MeshBatcher>> activeBatchers;
    /// The batcher taken last, or null.
    MeshBatcher* lastBatcher() const { return activeBatchers.empty() ? nullptr : activeBatchers.back().get(); }

    void AddMesh(BatchedMesh& batched);
    void RemoveMesh(BatchedMesh& batched);

    void Created() override;
    void Destroyed() override;

private:
    static inline Ref<MeshBatcherManager> instance_;
};
