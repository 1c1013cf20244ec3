#pragma once
// Draws many chains of objects at once as one mesh of camera-facing quads, one quad for every consecutive pair of a
// chain's objects, `width` wide, with texture coordinates and no colours. Room is made at start for `maxSegments`
// quads over all chains; quads beyond it are left out, with one warning.

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/transforms_line_renderer.h"
#include "platform/render/mesh_renderer.h"

class LineRendererMulti : public Component {
public:
    static void Describe(Type<LineRendererMulti>& type);

    /// Texture coordinates of a quad's four vertices, in vertex order.
    static constexpr Vec2 QUAD_UVS[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

    void Started() override;
    void Frame() override;

    std::vector<Ref<TransformsLineRenderer>> lineRenderers;
    /// Quad width in world units.
    float width = 0.1f;
    /// Quads over all chains.
    int maxSegments = 0;

    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;
    std::vector<Vec2> uvs;

private:
    bool warned_ = false;
};
