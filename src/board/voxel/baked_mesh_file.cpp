/*
 * Writes a voxel mesh to bytes and reads it back in one fixed order, so a change of layout has to
 * be made in Encode and Decode together. Encode appends through the Put helpers; Decode walks the
 * bytes with a Cursor, checks sizes and indices as it goes and fills the mesh through CopyTo.
 * InstallLoader connects Decode to the mesh store.
 */
#include "board/voxel/baked_mesh_file.h"

#include <cstring>
#include <string>

#include "board/voxel/voxel_mesh_data.h"
#include "platform/render/asset_store.h"
#include "platform/render/mesh.h"
#include "platform/render/render_error.h"
#include "platform/storage/resources.h"

namespace BakedMeshFile {
namespace {

constexpr std::string_view kMagic = "QMVMESH1";

void Put(std::vector<uint8_t>& out, const void* data, size_t size) {
    const size_t at = out.size();
    out.resize(at + size);
    std::memcpy(out.data() + at, data, size);
}

// Shifting fixes the byte order whatever the machine's own: 0x01020304 is written as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                    static_cast<uint8_t>(value >> 24)};
    Put(out, b, 4);
}

void PutFloat(std::vector<uint8_t>& out, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    PutU32(out, bits);
}

// Holds views only, so the bytes and the name must outlive it. at_ must not pass the end: Need
// subtracts it from an unsigned size, which would wrap.
class Cursor {
public:
    Cursor(std::span<const uint8_t> bytes, std::string_view where) : bytes_(bytes), where_(where) {}
    uint32_t U32() {
        Need(4);
        const uint8_t* b = bytes_.data() + at_;
        at_ += 4;
        return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
               static_cast<uint32_t>(b[3]) << 24;
    }
    float Float() {
        uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    void Need(size_t count) const {
        if (bytes_.size() - at_ < count) throw RenderError(std::string(where_) + ": the mesh file ends too soon");
    }
    bool atEnd() const { return at_ == bytes_.size(); }
    size_t at_ = 0;

private:
    std::span<const uint8_t> bytes_;
    std::string_view where_;
};

}  // namespace

std::vector<uint8_t> Encode(const VoxelMeshData& mesh) {
    std::vector<uint8_t> out;
    Put(out, kMagic.data(), kMagic.size());
    PutU32(out, static_cast<uint32_t>(mesh.vertices.size()));
    PutU32(out, static_cast<uint32_t>(mesh.triangles.size()));
    for (const Vec3& v : mesh.vertices) {
        PutFloat(out, v.x);
        PutFloat(out, v.y);
        PutFloat(out, v.z);
    }
    // Vertices without a coordinate get zeros, so the file has one pair per vertex; extra
    // coordinates are dropped.
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        PutFloat(out, uv.x);
        PutFloat(out, uv.y);
    }
    for (uint32_t index : mesh.triangles) PutU32(out, index);
    return out;
}

std::shared_ptr<Mesh> Decode(std::span<const uint8_t> bytes, std::string_view where) {
    if (bytes.size() < kMagic.size() || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
        throw RenderError(std::string(where) + ": not a baked voxel mesh");
    Cursor cursor(bytes, where);
    cursor.at_ = kMagic.size();
    const uint32_t vertexCount = cursor.U32(), indexCount = cursor.U32();
    // Checked before the arrays are sized, so a count too large for the file fails without a large
    // allocation. Each vertex takes 20 bytes, five floats, and each index 4: three of each need
    // 72.
    cursor.Need(static_cast<size_t>(vertexCount) * 20 + static_cast<size_t>(indexCount) * 4);
    if (indexCount % 3 != 0) throw RenderError(std::string(where) + ": the mesh's indices are not whole triangles");
    VoxelMeshData data;
    data.vertices.resize(vertexCount);
    data.uvs.resize(vertexCount);
    data.triangles.resize(indexCount);
    // Braces evaluate from left to right, so x, y and z are read in file order.
    for (Vec3& v : data.vertices) v = {cursor.Float(), cursor.Float(), cursor.Float()};
    for (Vec2& uv : data.uvs) uv = {cursor.Float(), cursor.Float()};
    for (uint32_t& index : data.triangles) {
        index = cursor.U32();
        if (index >= vertexCount) throw RenderError(std::string(where) + ": a triangle points past the vertices");
    }
    if (!cursor.atEnd()) throw RenderError(std::string(where) + ": the mesh file runs on past its triangles");
    auto mesh = std::make_shared<Mesh>();
    data.CopyTo(*mesh);
    return mesh;
}

// A missing file gives null, while a damaged one throws from Decode.
void InstallLoader() {
    AssetStore<Mesh>::SetLoader([](std::string_view name) -> std::shared_ptr<Mesh> {
        auto bytes = Resources::LoadBytes(name, {".mesh"});
        if (!bytes) return nullptr;
        return Decode(*bytes, std::string(name) + ".mesh");
    });
}

}  // namespace BakedMeshFile
