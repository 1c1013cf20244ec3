#pragma once
// One combined mesh of many batched meshes that share a material, drawn by the renderer on the batcher's object in
// world coordinates (so the batcher stands at the origin without rotation or scale). It rebuilds at the end of a
// frame in which its list changed. Its vertex budget is checked against the combined mesh as last built, so meshes
// added in the same frame before the rebuild are not counted and a combined mesh can end up over the budget.

#include <memory>
#include <vector>

#include "board/batched_mesh.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Material;
class Mesh;
class MeshRenderer;

class MeshBatcher : public Component {
public:
    static void Describe(Type<MeshBatcher>& type);

    /// Vertex budget of the combined mesh: a mesh joins only while the total stays below it.
    int maxVerts = 10000;
    /// Draws the combined mesh (set on the batcher's template).
    Ref<MeshRenderer> renderer;
    std::vector<Ref<BatchedMesh>> meshes;
    /// The combined mesh, made when the batcher is created and shown by the mesh filter on its object.
    std::shared_ptr<Mesh> mesh;
    /// The list changed since the last rebuild.
    bool dirty = false;

    std::shared_ptr<Material> material() const;
    void SetMaterial(std::shared_ptr<Material> shared);
    bool isEmpty() const { return meshes.empty(); }
    /// Vertices of the combined mesh as last built.
    int vertCount() const;

    void AddMesh(BatchedMesh& batched);
    void RemoveMesh(BatchedMesh& batched);
    bool ContainsMesh(const BatchedMesh& batched) const;
    /// Whether the mesh's vertices and those of the combined mesh as last built stay below maxVerts together.
    bool HasRoom(const BatchedMesh& batched) const;
    /// Combines the listed meshes, each placed by its object, into one sub-mesh.
    void Redraw();

    void Created() override;
    void AfterFrame() override;
    void Disabled() override;

private:
    static int VerticesOf(const BatchedMesh& batched);
};
