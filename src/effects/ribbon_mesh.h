#pragma once
// The buffers of a flat ribbon of N quads, shared by the line, trail and particle ribbons: N + 1 pairs of vertices,
// each pair spanning the ribbon's width sideways across its line, and N quads each joining pair k to pair k + 1.
// The buffers are sized once; every build clears them to zeros, fills what it needs and hands all of them to the
// mesh, so unused quads are (0, 0, 0) triangles that draw nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/color32.h"
#include "platform/render/mesh.h"

class MeshFilter;

class RibbonMesh {
public:
    /// Sizes the buffers for `segments` quads (none when 0 or less).
    void Allocate(int segments);
    int segments() const { return segments_; }

    /// Zeros every buffer.
    void Clear();
    /// The two vertices at `index` and `index + 1` for the world point `point`, with the line direction `line` and
    /// the facing `facing`: the side is normalise(line x facing), zero when that is shorter than 0.00001, and the
    /// vertices lie half the width to either side, taken into local space by `worldToLocal`. `mirrored` swaps the
    /// two, which winds the quads the other way. Both normals are the facing as it is given.
    void Pair(size_t index, const Vec3& point, const Vec3& line, const Vec3& facing, float width,
              const Mat4& worldToLocal, bool mirrored = false);
    /// Colours both vertices of the pair at `index`.
    void PairColor(size_t index, Color32 color);
    /// Quad k: triangles (2k, 2k + 1, 2k + 2) and (2k + 2, 2k + 1, 2k + 3).
    void Quad(size_t k);
    /// Marks the mesh dynamic, clears it and sets vertices, triangles, colours and normals.
    void Upload(Mesh& mesh) const;

    /// Each channel clamped to 0..1, times 255, truncated.
    static Color32 Bytes(const Color& color);

    std::vector<Vec3> vertices, normals;
    std::vector<uint32_t> triangles;
    std::vector<Color32> colors;

private:
    int segments_ = 0;
};

/// The mesh of `filter`; a new empty one is made and set on it when it has none. Null without a filter.
std::shared_ptr<Mesh> TakeOrMakeMesh(MeshFilter* filter);
/// The main camera's world position, or the origin when there is no camera.
Vec3 MainCameraPosition();
/// 0..1 of the way from `from` to `to`, clamped; 0 when the two are equal.
float InverseLerpClamped(float from, float to, float value);
