#pragma once
// A mesh: vertices with normals, texture coordinates and colours, and one or more sub-meshes of indices, each drawn
// with its own material. Meshes are shared assets, built at run time (voxel meshers, ribbons) or baked; a mesh that
// changes often is marked dynamic. The GL copy is refreshed at the next draw after any change. Front faces wind
// clockwise, seen from the front.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/color32.h"
#include "platform/render/gl.h"

enum class MeshTopology { Triangles, Lines };

class Mesh;

/// One part of a Combine: a mesh (or one of its sub-meshes) and where it goes.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;  ///< the sub-mesh to take, or -1 for all of them
    Mat4 transform{1};
};

class Mesh {
public:
    static constexpr std::string_view kAssetKind = "mesh";
    using AssetBase = Mesh;

    Mesh() = default;
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    std::string name;

    /// Empties the mesh (vertices, indices, one empty sub-mesh), keeping its capacity.
    void Clear();

    /// Replaces the vertices and recalculates the bounds.
    void SetVertices(std::span<const Vec3> vertices);
    void SetNormals(std::span<const Vec3> normals);
    void SetUVs(std::span<const Vec2> uvs);
    void SetColors(std::span<const Color32> colors);
    void SetColors(std::span<const Color> colors);
    std::span<const Vec3> vertices() const { return vertices_; }
    std::span<const Vec3> normals() const { return normals_; }
    std::span<const Vec2> uvs() const { return uvs_; }
    std::span<const Color32> colors() const { return colors_; }
    size_t vertexCount() const { return vertices_.size(); }

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Sets the number of sub-meshes (at least one); new ones are empty.
    void SetSubMeshCount(int count);
    /// Sets a sub-mesh's triangles (three indices each). Throws std::out_of_range for an index past the vertices
    /// or a sub-mesh that does not exist. Recalculates the bounds when asked.
    void SetTriangles(std::span<const uint32_t> indices, int subMesh = 0, bool calculateBounds = true);
    void SetIndices(std::span<const uint32_t> indices, MeshTopology topology, int subMesh = 0,
                    bool calculateBounds = true);
    std::span<const uint32_t> indices(int subMesh = 0) const { return subMeshes_.at(subMesh).indices; }
    MeshTopology topology(int subMesh = 0) const { return subMeshes_.at(subMesh).topology; }
    /// Triangles over all sub-meshes.
    size_t triangleCount() const;

    /// The box around the vertices, in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    /// Face normals averaged at shared vertices (weighted by face area).
    void RecalculateNormals();

    /// Keeps the GL buffers ready for frequent refills.
    void MarkDynamic() { dynamic_ = true; }
    bool dynamic() const { return dynamic_; }
    /// Changes on every edit.
    uint64_t version() const { return version_; }

    /// Replaces this mesh with the parts placed by their transforms: normals turn with them, missing normals,
    /// texture coordinates and colours are filled in (up, zero, white), and the parts become one sub-mesh when
    /// `mergeSubMeshes`, else one sub-mesh each.
    void CombineMeshes(std::span<const CombineInstance> parts, bool mergeSubMeshes = true);
    static std::shared_ptr<Mesh> Combine(std::span<const CombineInstance> parts, bool mergeSubMeshes = true);

    /// A box of `size` about `center`, 24 vertices with flat normals, coloured `color`. For tests and tools.
    static std::shared_ptr<Mesh> Box(const Vec3& size = Vec3(1), const Vec3& center = Vec3(0),
                                     Color32 color = {255, 255, 255, 255});

    // For the renderer.
    struct Range {
        GLenum mode;
        GLsizei count;
        size_t offset;  ///< bytes into the index buffer
    };
    /// Makes or refreshes the GL copy and binds its vertex array; needs a current context.
    void Prepare();
    GLenum indexType() const { return indexType_; }
    const Range& range(int subMesh) const { return ranges_[subMesh]; }
    /// The same triangles with positions only, each position once (a box has 8 rather than 24), for the shadow
    /// map, which gathers every caster's into one draw. Kept until the mesh changes.
    struct ShadowShape {
        std::vector<Vec3> positions;
        std::vector<std::vector<uint32_t>> triangles;  ///< by sub-mesh; empty for one that is not triangles
    };
    const ShadowShape& shadowShape();

private:
    struct SubMesh {
        std::vector<uint32_t> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    void Changed() { ++version_; }
    void ReleaseGpu();

    std::vector<Vec3> vertices_, normals_;
    std::vector<Vec2> uvs_;
    std::vector<Color32> colors_;
    std::vector<SubMesh> subMeshes_{1};
    Bounds bounds_;
    bool dynamic_ = false;
    uint64_t version_ = 1;

    Gl::Name vao_, vbo_, ibo_;
    uint64_t uploaded_ = 0;
    ShadowShape shadowShape_;
    uint64_t shadowVersion_ = 0;
    size_t vboBytes_ = 0, iboBytes_ = 0;
    GLenum indexType_ = GL_UNSIGNED_SHORT;
    std::vector<Range> ranges_;
};
