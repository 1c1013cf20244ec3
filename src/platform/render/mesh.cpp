/*
 * Holds mesh data in main memory and derives two things from it on demand: a GL copy and a
 * position-only shape for shadows. Edits to vertex data and indices raise version_, and Prepare
 * and shadowShape each rebuild when the version they last used differs. Set vertices before
 * indices, because indices are checked against the vertices present at that moment.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/render/vertex_layout.h"

// Leaves out the GL names, which each mesh deletes for itself; sharing them would delete them
// twice. The version counters also keep their initial values, so the copy does its own upload and
// shadow build on first use.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uvs_(other.uvs_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_),
      dynamic_(other.dynamic_) {}

Mesh::~Mesh() { ReleaseGpu(); }

// Deletes the names that are still live, then resets all three in either case, so no stale name is
// left behind for Prepare or a second call.
void Mesh::ReleaseGpu() {
    if (vao_.live()) glDeleteVertexArrays(1, &vao_.id);
    for (Gl::Name* buffer : {&vbo_, &ibo_})
        if (buffer->live()) glDeleteBuffers(1, &buffer->id);
    vao_ = vbo_ = ibo_ = {};
}

namespace {

// Writes indices as 16 or 32 bits.
void PutIndex(std::vector<uint8_t>& out, size_t at, uint32_t index, size_t size) {
    if (size == 2) {
        auto small = static_cast<uint16_t>(index);
        std::memcpy(&out[at * 2], &small, 2);
    } else {
        std::memcpy(&out[at * 4], &index, 4);
    }
}

// Hashes the bits of the three floats, with a different multiplier per axis so that points with
// swapped coordinates seldom collide. The map still compares whole positions, so only equal ones
// merge, without any tolerance.
struct PositionHash {
    size_t operator()(const Vec3& v) const {
        uint32_t bits[3];
        std::memcpy(bits, &v, sizeof bits);
        return (size_t(bits[0]) * 73856093u) ^ (size_t(bits[1]) * 19349663u) ^ (size_t(bits[2]) * 83492791u);
    }
};

}  // namespace

const Mesh::ShadowShape& Mesh::shadowShape() {
    // shadowVersion_ starts at 0 and version_ at 1, so the first call always builds.
    if (shadowVersion_ == version_) return shadowShape_;
    // Scratch storage shared by all meshes to keep its capacity between calls; two threads must
    // not be in here at once.
    static std::vector<uint32_t> remap;
    static std::unordered_map<Vec3, uint32_t, PositionHash> seen;
    std::vector<Vec3>& positions = shadowShape_.positions;
    positions.clear();
    remap.resize(vertices_.size());
    seen.clear();
    for (size_t i = 0; i < vertices_.size(); ++i) {
        // The offered number is the list's size before the append, which is the slot a new
        // position will take. Vertices at A, B, A give positions A, B and remap 0, 1, 0.
        auto [it, fresh] = seen.try_emplace(vertices_[i], static_cast<uint32_t>(positions.size()));
        if (fresh) positions.push_back(vertices_[i]);
        remap[i] = it->second;
    }
    shadowShape_.triangles.resize(subMeshes_.size());
    for (size_t s = 0; s < subMeshes_.size(); ++s) {
        std::vector<uint32_t>& out = shadowShape_.triangles[s];
        out.clear();
        // A line sub-mesh keeps an empty list rather than being left out, so triangles[s] still
        // matches sub-mesh s.
        if (subMeshes_[s].topology != MeshTopology::Triangles) continue;
        out.reserve(subMeshes_[s].indices.size());
        for (uint32_t i : subMeshes_[s].indices) out.push_back(remap[i]);
    }
    shadowVersion_ = version_;
    return shadowShape_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    // Sub-mesh 0 is emptied in place to keep its index capacity. Its topology has to be reset too,
    // since it may have held lines.
    subMeshes_.resize(1);
    subMeshes_[0].indices.clear();
    subMeshes_[0].topology = MeshTopology::Triangles;
    bounds_ = {};
    Changed();
}

void Mesh::SetVertices(std::span<const Vec3> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    RecalculateBounds();
    Changed();
}
void Mesh::SetNormals(std::span<const Vec3> normals) {
    normals_.assign(normals.begin(), normals.end());
    Changed();
}
void Mesh::SetUVs(std::span<const Vec2> uvs) {
    uvs_.assign(uvs.begin(), uvs.end());
    Changed();
}
void Mesh::SetColors(std::span<const Color32> colors) {
    colors_.assign(colors.begin(), colors.end());
    Changed();
}
void Mesh::SetColors(std::span<const Color> colors) {
    colors_.resize(colors.size());
    for (size_t i = 0; i < colors.size(); ++i) colors_[i] = Color32::From(colors[i]);
    Changed();
}

// Shrinking drops the highest-numbered sub-meshes together with their indices.
void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<size_t>(std::max(count, 1)));
    Changed();
}

void Mesh::SetTriangles(std::span<const uint32_t> indices, int subMesh, bool calculateBounds) {
    SetIndices(indices, MeshTopology::Triangles, subMesh, calculateBounds);
}

// All checks come before the first write, so a throw leaves the mesh as it was. Seven triangle
// indices are refused (7 % 3 is 1), while an empty list passes and empties the sub-mesh.
void Mesh::SetIndices(std::span<const uint32_t> indices, MeshTopology topology, int subMesh, bool calculateBounds) {
    if (subMesh < 0 || subMesh >= subMeshCount())
        throw std::out_of_range(fmt::format("mesh {} has no sub-mesh {} (it has {})", name, subMesh, subMeshCount()));
    size_t per = topology == MeshTopology::Triangles ? 3 : 2;
    if (indices.size() % per != 0)
        throw std::invalid_argument(fmt::format("mesh {}: {} indices do not make whole {}", name, indices.size(),
                                                per == 3 ? "triangles" : "lines"));
    for (uint32_t i : indices)
        if (i >= vertices_.size())
            throw std::out_of_range(
                fmt::format("mesh {}: index {} is past its {} vertices", name, i, vertices_.size()));
    subMeshes_[subMesh].indices.assign(indices.begin(), indices.end());
    subMeshes_[subMesh].topology = topology;
    // The box comes from all vertices, whether or not an index uses them. Pass false to keep a box
    // given through SetBounds.
    if (calculateBounds) RecalculateBounds();
    Changed();
}

size_t Mesh::triangleCount() const {
    size_t count = 0;
    for (const SubMesh& s : subMeshes_)
        if (s.topology == MeshTopology::Triangles) count += s.indices.size() / 3;
    return count;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from the first vertex instead of zero keeps the origin out of the box: vertices at
    // x = 5 and x = 7 give 5 to 7, not 0 to 7.
    Vec3 low = vertices_[0], high = vertices_[0];
    for (const Vec3& v : vertices_) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    bounds_ = Bounds::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vec3(0));
    for (const SubMesh& s : subMeshes_) {
        if (s.topology != MeshTopology::Triangles) continue;
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            uint32_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out of the front.
            Vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The cross product is twice as long as the triangle's area, so adding it without
            // normalising gives larger faces more weight.
            normals_[a] += n;
            normals_[b] += n;
            normals_[c] += n;
        }
    }
    for (Vec3& n : normals_) {
        float length = glm::length(n);
        // A vertex used by no triangle, or whose face normals cancel out, has length 0; it gets
        // the up direction instead of a division by zero.
        n = length > 0 ? n / length : Vec3(0, 1, 0);
    }
    Changed();
}

// Everything is gathered in local lists and moved in at the end, so this mesh may itself be one of
// the parts.
void Mesh::CombineMeshes(std::span<const CombineInstance> parts, bool mergeSubMeshes) {
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<SubMesh> subMeshes;
    if (mergeSubMeshes) subMeshes.resize(1);
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        // Vertices gathered so far, which is added to each index of this part: after a 24-vertex
        // part, index 3 becomes 27.
        auto base = static_cast<uint32_t>(vertices.size());
        // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by
        // 2 multiplies a normal's x by 0.5 before it is normalised again.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        // Copies all of the part's vertices even when one sub-mesh is taken, so its indices need
        // only the base added.
        for (size_t i = 0; i < m.vertices_.size(); ++i) {
            vertices.push_back(Vec3(part.transform * Vec4(m.vertices_[i], 1)));
            Vec3 n = i < m.normals_.size() ? normalMatrix * m.normals_[i] : Vec3(0, 1, 0);
            float length = glm::length(n);
            normals.push_back(length > 0 ? n / length : Vec3(0, 1, 0));
            uvs.push_back(i < m.uvs_.size() ? m.uvs_[i] : Vec2(0));
            colors.push_back(i < m.colors_.size() ? m.colors_[i] : Color32(255, 255, 255, 255));
        }
        // A mirroring transform turns the winding over; swap two corners to keep front faces in front.
        bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
        int first = part.subMesh < 0 ? 0 : part.subMesh;
        int last = part.subMesh < 0 ? m.subMeshCount() - 1 : part.subMesh;
        for (int s = first; s <= last && s < m.subMeshCount(); ++s) {
            const SubMesh& from = m.subMeshes_[s];
            SubMesh* into = nullptr;
            if (mergeSubMeshes) {
                into = &subMeshes[0];
            } else {
                subMeshes.push_back({{}, from.topology});
                // This pointer holds only until the next push_back, so it is taken anew for each
                // sub-mesh.
                into = &subMeshes.back();
            }
            // Marks where this sub-mesh's indices begin, so that mirroring flips only these and
            // not those merged earlier.
            size_t start = into->indices.size();
            for (uint32_t index : from.indices) into->indices.push_back(index + base);
            if (mirrored && from.topology == MeshTopology::Triangles)
                for (size_t i = start; i + 2 < into->indices.size(); i += 3)
                    std::swap(into->indices[i + 1], into->indices[i + 2]);
        }
    }
    // Without merging, the list is empty when no part added a sub-mesh; a mesh keeps at least one.
    if (subMeshes.empty()) subMeshes.resize(1);
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    uvs_ = std::move(uvs);
    colors_ = std::move(colors);
    subMeshes_ = std::move(subMeshes);
    RecalculateBounds();
    Changed();
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const CombineInstance> parts, bool mergeSubMeshes) {
    auto mesh = std::make_shared<Mesh>();
    mesh->CombineMeshes(parts, mergeSubMeshes);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Box(const Vec3& size, const Vec3& center, Color32 color) {
    // Each face: its normal and two edge directions chosen so that the corners run clockwise seen from outside.
    struct Face {
        Vec3 normal, right, up;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    Vec3 half = size * 0.5f;
    for (const Face& f : faces) {
        auto base = static_cast<uint32_t>(vertices.size());
        const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const Vec2& c : corners) {
            // With size 2 about the origin, half is 1: the face with normal (0, 0, -1) puts corner
            // (-1, 1) at (-1, 1, -1), with texture coordinate (0, 1).
            vertices.push_back(center + (f.normal + f.right * c.x + f.up * c.y) * half);
            normals.push_back(f.normal);
            uvs.push_back((c + Vec2(1)) * 0.5f);
        }
        // Two triangles share the diagonal from corner 0 to corner 2; the second face, with base
        // 4, gets 4, 5, 6 and 4, 6, 7.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "box";
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(uvs);
    std::vector<Color32> colors(vertices.size(), color);
    mesh->SetColors(colors);
    mesh->SetTriangles(indices);
    return mesh;
}

void Mesh::Prepare() {
    if (!vao_.live()) {
        ReleaseGpu();
        uint32_t serial = Gl::CurrentSerial();
        glGenVertexArrays(1, &vao_.id);
        glGenBuffers(1, &vbo_.id);
        glGenBuffers(1, &ibo_.id);
        vao_.serial = vbo_.serial = ibo_.serial = serial;
        glBindVertexArray(vao_.id);
        VertexLayout::BindVertices(vbo_.id);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.id);
        // version_ starts at 1 and only rises, so 0 never matches and forces an upload. The zeroed
        // sizes make that upload allocate new storage.
        uploaded_ = 0;
        vboBytes_ = iboBytes_ = 0;
    } else {
        // Bound even when nothing has changed, because the caller draws from it. The vertex array
        // also records the index buffer binding, so it must be bound before that buffer is.
        glBindVertexArray(vao_.id);
    }
    if (uploaded_ == version_) return;

    // The interleaved copy is built in one scratch buffer shared by every mesh.
    static std::vector<Vertex> scratch;
    scratch.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        scratch[i] = {vertices_[i], i < normals_.size() ? normals_[i] : Vec3(0, 1, 0),
                      i < uvs_.size() ? uvs_[i] : Vec2(0),
                      i < colors_.size() ? colors_[i] : Color32(255, 255, 255, 255)};
    }
    GLenum usage = dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    size_t bytes = scratch.size() * sizeof(Vertex);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.id);
    // A dynamic mesh refills its storage when the data fits. vboBytes_ stays at the allocated
    // size: after 1000 bytes, a refill of 600 and then one of 900 both go in place.
    if (dynamic_ && bytes <= vboBytes_ && bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), scratch.data());
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), scratch.data(), usage);
        vboBytes_ = bytes;
    }

    // With 65536 vertices the highest index is 65535, which still fits 16 bits; one more vertex
    // needs 32.
    indexType_ = vertices_.size() <= 65536 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    size_t indexSize = indexType_ == GL_UNSIGNED_SHORT ? 2 : 4;
    size_t total = 0;
    for (const SubMesh& s : subMeshes_) total += s.indices.size();
    static std::vector<uint8_t> indexScratch;
    indexScratch.resize(total * indexSize);
    ranges_.clear();
    size_t at = 0;
    for (const SubMesh& s : subMeshes_) {
        // One range per sub-mesh, even an empty one, so range(i) matches sub-mesh i. `at` runs on
        // across them: after 36 indices of 2 bytes, the next range starts at byte 72.
        ranges_.push_back({s.topology == MeshTopology::Triangles ? GLenum(GL_TRIANGLES) : GLenum(GL_LINES),
                           static_cast<GLsizei>(s.indices.size()), at * indexSize});
        for (uint32_t i : s.indices) PutIndex(indexScratch, at++, i, indexSize);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.id);
    size_t indexBytes = indexScratch.size();
    if (dynamic_ && indexBytes <= iboBytes_ && indexBytes > 0) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indexScratch.data());
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indexScratch.data(), usage);
        iboBytes_ = indexBytes;
    }
    uploaded_ = version_;
}
