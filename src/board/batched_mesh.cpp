/*
 * Moves the drawing of a mesh between its own renderer and the mesh batcher manager as the
 * component is enabled and disabled. Created finds the components that the other two steps use.
 */
#include "board/batched_mesh.h"

#include "board/mesh_batcher_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void BatchedMesh::Describe(Type<BatchedMesh>& type) {
    type.Base<Component>().Property("batched", &BatchedMesh::batched);
}

std::shared_ptr<Material> BatchedMesh::material() const {
    const MeshRenderer* own = renderer.get();
    return own ? own->sharedMaterial() : nullptr;
}

bool BatchedMesh::batched() const { return static_cast<bool>(batchedBy_); }

void BatchedMesh::Created() {
    meshFilter = GetComponent<MeshFilter>();
    renderer = GetComponent<MeshRenderer>();
}

void BatchedMesh::Enabled() {
    // Without a manager nobody else would draw the mesh, so the object keeps drawing it itself.
    MeshBatcherManager* manager = MeshBatcherManager::instance();
    if (!manager) return;
    if (MeshRenderer* own = renderer.get()) own->SetEnabled(false);
    manager->AddMesh(*this);
    batchedBy_ = manager;
}

// Undoes Enabled. The mesh is taken from the manager that accepted it, kept in batchedBy_, not
// from whichever one is current. If none accepted it, only the renderer is switched on.
void BatchedMesh::Disabled() {
    if (MeshRenderer* own = renderer.get()) own->SetEnabled(true);
    if (MeshBatcherManager* manager = batchedBy_.get()) manager->RemoveMesh(*this);
    batchedBy_ = nullptr;
}
