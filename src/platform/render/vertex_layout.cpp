/*
 * Describes Vertex to GL and supplies the placement attributes in one of two ways: BindPlacements
 * reads them from a buffer per instance, UsePlainPlacement sets them to constants. Each replaces
 * the other for the same three slots, and all of them act on the vertex array bound at the time.
 */
#include "platform/render/vertex_layout.h"

#include <cstddef>

namespace VertexLayout {

void BindVertices(GLuint buffer) {
    // Must come first: each pointer call records the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(Position);
    glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(Normal);
    glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(Uv);
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(Colour);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the program as 1.0.
    glVertexAttribPointer(Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
}

void BindPlacements(GLuint buffer, size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(PlacementRow0 + row);
        // One placement is 12 floats, 48 bytes; with an offset of 96, row 1 starts at 112.
        glVertexAttribPointer(PlacementRow0 + row, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 12,
                              reinterpret_cast<void*>(offset + sizeof(float) * 4 * row));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(PlacementRow0 + row, 1);
    }
}

void UsePlainPlacement() {
    for (GLuint row = 0; row < 3; ++row) {
        glDisableVertexAttribArray(PlacementRow0 + row);
        // A disabled array reads this constant, which belongs to the context and not to the vertex
        // array, so it has to be set again if other code changes it.
        glVertexAttrib4f(PlacementRow0 + row, row == 0 ? 1.0f : 0.0f, row == 1 ? 1.0f : 0.0f, row == 2 ? 1.0f : 0.0f,
                         0.0f);
    }
}

}  // namespace VertexLayout
