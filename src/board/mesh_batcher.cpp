/*
 * Gathers the meshes of many objects into one mesh that a single renderer can draw. Adding and
 * removing only edit the list and set dirty; AfterFrame then calls Redraw, so any number of
 * changes in a frame costs one rebuild. Created has to run first, because it makes the mesh that
 * Redraw fills.
 */
#include "board/mesh_batcher.h"

#include <algorithm>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void MeshBatcher::Describe(Type<MeshBatcher>& type) {
    type.Base<Component>()
        .Field("maxVerts", &MeshBatcher::maxVerts)
        .Field("renderer", &MeshBatcher::renderer)
        .Property("isEmpty", &MeshBatcher::isEmpty)
        .Property("vertCount", &MeshBatcher::vertCount)
        .Action("Redraw", &MeshBatcher::Redraw);
}

std::shared_ptr<Material> MeshBatcher::material() const {
    const MeshRenderer* drawer = renderer.get();
    return drawer ? drawer->sharedMaterial() : nullptr;
}

void MeshBatcher::SetMaterial(std::shared_ptr<Material> shared) {
    if (MeshRenderer* drawer = renderer.get()) drawer->SetSharedMaterial(std::move(shared));
}

int MeshBatcher::vertCount() const { return mesh ? static_cast<int>(mesh->vertexCount()) : 0; }

int MeshBatcher::VerticesOf(const BatchedMesh& batched) {
    const MeshFilter* filter = batched.meshFilter.get();
    return filter && filter->mesh ? static_cast<int>(filter->mesh->vertexCount()) : 0;
}

// Duplicates are not filtered: a mesh added twice is combined twice, and RemoveMesh takes out one
// entry at a time. ContainsMesh can be asked beforehand.
void MeshBatcher::AddMesh(BatchedMesh& batched) {
    meshes.emplace_back(&batched);
    dirty = true;
}

void MeshBatcher::RemoveMesh(BatchedMesh& batched) {
    auto it = std::find(meshes.begin(), meshes.end(), Ref<BatchedMesh>(&batched));
    // An unlisted mesh leaves dirty alone and so causes no rebuild.
    if (it == meshes.end()) return;
    meshes.erase(it);
    dirty = true;
}

bool MeshBatcher::ContainsMesh(const BatchedMesh& batched) const {
    // The cast serves only to build a Ref for the comparison; the batched mesh is not modified.
    return std::find(meshes.begin(), meshes.end(), Ref<BatchedMesh>(const_cast<BatchedMesh*>(&batched))) !=
           meshes.end();
}

// The sum must stay strictly below the budget: with maxVerts at 10000 and 9900 vertices built, a
// mesh of 99 fits and one of 100 does not.
bool MeshBatcher::HasRoom(const BatchedMesh& batched) const { return VerticesOf(batched) + vertCount() < maxVerts; }

void MeshBatcher::Redraw() {
    std::vector<CombineInstance> parts;
    parts.reserve(meshes.size());
    // Meshes whose objects have gone since they were listed drop out here.
    std::erase_if(meshes, [](const Ref<BatchedMesh>& ref) { return !ref; });
    for (const Ref<BatchedMesh>& ref : meshes) {
        const MeshFilter* filter = ref->meshFilter.get();
        if (!filter || !filter->mesh) continue;
        // The object's placement is baked into the combined vertices, so a later move of the
        // object shows only after another Redraw.
        parts.push_back({filter->mesh, -1, filter->transform().localToWorld()});
    }
    if (mesh) mesh->CombineMeshes(parts, true);
    dirty = false;
}

void MeshBatcher::Created() {
    mesh = std::make_shared<Mesh>();
    mesh->name = gameObject().name + " (combined)";
    mesh->MarkDynamic();
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<MeshFilter>();
    // The filter and the batcher share one mesh object, so Redraw can refill it without assigning
    // it again.
    filter->mesh = mesh;
}

void MeshBatcher::AfterFrame() {
    if (dirty) Redraw();
}

void MeshBatcher::Disabled() {
    if (mesh) mesh->Clear();
}
