/*
 * Builds a striped plane mesh from the colour stops, then refreshes only its colours. Row i owns
 * vertices 2i (left) and 2i + 1 (right), a numbering that positions, UVs, triangles and colours
 * share.
 */
#include "effects/gradient_plane.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void GradientPlane::ColorStop::Describe(Type<ColorStop>& type) {
    type.Field("color", &ColorStop::color).Field("stop", &ColorStop::stop);
}

void GradientPlane::Describe(Type<GradientPlane>& type) {
    type.Base<Component>()
        .Field("colorStops", &GradientPlane::colorStops)
        .Field("dynamicColors", &GradientPlane::dynamicColors)
        .Property("numVerts", &GradientPlane::numVerts);
}

void GradientPlane::Started() {
    size_t n = colorStops.size();
    // Returning here leaves `built_` at 0, which keeps Frame from touching the mesh that was never
    // made.
    if (n < 2) {
        Log::Error("There must be at least 2 colors");
        return;
    }
    mesh = std::make_shared<Mesh>();
    if (MeshFilter* filter = GetComponent<MeshFilter>()) filter->mesh = mesh;
    vertColors.assign(2 * n, Color());
    vertices.resize(2 * n);
    uv.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
        float s = colorStops[i].stop;
        vertices[2 * i] = {-0.5f, s - 0.5f, 0};
        vertices[2 * i + 1] = {0.5f, s - 0.5f, 0};
        uv[2 * i] = {0, s};
        uv[2 * i + 1] = {1, s};
    }
    mesh->SetVertices(vertices);
    mesh->SetUVs(uv);
    std::vector<uint32_t> triangles;
    triangles.reserve(6 * (n - 1));
    // Two triangles join each row to the next: two stops give 0, 2, 1 and 2, 3, 1.
    for (uint32_t i = 0; i + 1 < n; ++i)
        for (uint32_t v : {2 * i, 2 * i + 2, 2 * i + 1, 2 * i + 2, 2 * i + 3, 2 * i + 1}) triangles.push_back(v);
    mesh->SetTriangles(triangles);
    // Set before RefreshColors, which would otherwise take the smaller count, 0, and copy no stop
    // colours.
    built_ = n;
    RefreshColors();
    mesh->RecalculateNormals();
}

void GradientPlane::Frame() {
    if (built_ && dynamicColors) RefreshColors();
}

void GradientPlane::RefreshColors() {
    // Stops added after the build have no row; the rows there are keep their stops.
    size_t n = std::min(built_, colorStops.size());
    for (size_t i = 0; i < n; ++i) vertColors[2 * i] = vertColors[2 * i + 1] = colorStops[i].color;
    // Uploads all rows; if stops were removed since the build, their rows keep the last colour
    // they had.
    mesh->SetColors(std::span<const Color>(vertColors));
}
