#pragma once
// The file a baked voxel mesh is kept in ("models/ninja/stand.mesh"), and the loader that gives such a file to
// content as the mesh of its name ("models/ninja/stand"). The file holds the mesh's vertices, texture coordinates
// and triangles, little-endian: "QMVMESH1", the vertex count and the index count (32 bits each), then x y z of each
// vertex, u v of each vertex (32-bit floats) and the indices (32 bits each). Normals are not stored: a voxel mesh
// shares no vertex between faces, so they are worked out flat again on loading.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class Mesh;
struct VoxelMeshData;

namespace BakedMeshFile {

std::vector<uint8_t> Encode(const VoxelMeshData& mesh);

/// The mesh of a file's bytes; `where` names the file in errors. Throws RenderError for a damaged file.
std::shared_ptr<Mesh> Decode(std::span<const uint8_t> bytes, std::string_view where);

/// Makes the mesh store load NAME.mesh through the game's resources.
void InstallLoader();

}  // namespace BakedMeshFile
