#include "board/mesh_batcher_manager.h"

#include <algorithm>

#include "board/batched_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void MeshBatcherManager::Describe(Type<MeshBatcherManager>& type) {
    type.Base<PrefabPool<MeshBatcher>>().Property(
        "batchers", [](const MeshBatcherManager& manager) { return static_cast<int>(manager.activeBatchers.size()); });
}

void MeshBatcherManager::Created() {
    PrefabPool<MeshBatcher>::Created();
    activeBatchers.clear();
    instance_ = this;
}

void MeshBatcherManager::Destroyed() {
    if (instance_.get() == this) instance_ = nullptr;
}

void MeshBatcherManager::AddMesh(BatchedMesh& batched) {
    // A batcher back in the pool (always empty) is not tried: it may be handed out for another material at any time.
    MeshBatcher* last = lastBatcher();
    if (last && !last->isEmpty() && last->HasRoom(batched) && last->material() == batched.material()) {
        last->gameObject().SetActive(true);
        last->AddMesh(batched);
        return;
    }
    Ref<MeshBatcher> taken = Take(true, true);
    taken->transform().SetParent(&transform(), true);
    taken->SetMaterial(batched.material());
    activeBatchers.push_back(taken);
    taken->gameObject().SetActive(true);
    taken->AddMesh(batched);
}

void MeshBatcherManager::RemoveMesh(BatchedMesh& batched) {
    for (const Ref<MeshBatcher>& ref : activeBatchers) {
        MeshBatcher* batcher = ref.get();
        if (!batcher || !batcher->ContainsMesh(batched)) continue;
        batcher->RemoveMesh(batched);
        if (batcher->isEmpty()) {
            batcher->SetMaterial(nullptr);
            // It stays listed; when the pool hands it out again it is listed once more.
            Release(ref, true);
        }
        return;
    }
}
