#pragma once
// A unit plane in the local x-y plane whose vertex colours run through colour stops from bottom to top: one row of
// two vertices at each stop's height. The mesh is built once at start from the stops as they are then; with
// `dynamicColors` the colours follow SetColor every frame.

#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

class GradientPlane : public Component {
public:
    static void Describe(Type<GradientPlane>& type);

    struct ColorStop {
        static void Describe(Type<ColorStop>& type);
        ColorStop() = default;
        ColorStop(const Color& color, float stop) : color(color), stop(stop) {}
        Color color{1, 1, 1, 1};
        /// Height of the row, 0 at the bottom to 1 at the top.
        float stop = 0;
    };

    Color GetColor(size_t index) const { return colorStops.at(index).color; }
    void SetColor(size_t index, const Color& color) { colorStops.at(index).color = color; }
    int numVerts() const { return 2 * static_cast<int>(colorStops.size()); }

    void Started() override;
    void Frame() override;

    /// Bottom first; not sorted.
    std::vector<ColorStop> colorStops{{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
    bool dynamicColors = false;

    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> vertColors;

private:
    void RefreshColors();
    /// The stops the mesh was built with; 0 until built.
    size_t built_ = 0;
};
