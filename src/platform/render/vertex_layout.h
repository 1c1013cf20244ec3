#pragma once
// The one vertex layout that every drawing program reads: meshes, sprites, lines, trails and interface quads alike.
// Attributes 4 to 6 carry the rows of an object's placement, one set per instance.

#include "platform/core/math.h"
#include "platform/render/color32.h"
#include "platform/render/gl.h"

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
};
static_assert(sizeof(Vertex) == 36);

namespace VertexLayout {

enum Attribute : GLuint { Position = 0, Normal = 1, Uv = 2, Colour = 3, PlacementRow0 = 4 };

/// Points the per-vertex attributes of the bound vertex array at `buffer`.
void BindVertices(GLuint buffer);
/// Points the placement rows of the bound vertex array at `offset` in `buffer` (three vec4 per instance).
void BindPlacements(GLuint buffer, size_t offset);
/// Turns the placement arrays off, so that every vertex takes the identity placement.
void UsePlainPlacement();

}  // namespace VertexLayout
