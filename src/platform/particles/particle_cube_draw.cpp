/*
 * Draws a batch of particle cubes with a single instanced call. Draw first has Prepare bind the
 * vertex array, building it together with the cube's buffers if none is live. It then packs the
 * cubes into a scratch array, uploads that to the instance buffer and draws. The static CubeGl
 * carries the GL names, the size of the instance store and the scratch memory from call to call.
 */
#include "platform/particles/particle_cube_draw.h"

#include <cstddef>
#include <vector>

#include "platform/particles/particle_geometry.h"
#include "platform/render/mesh.h"
#include "platform/render/vertex_layout.h"

namespace {

/// One cube as the vertex program reads it: the three rows of its placement, then its colour.
struct Instance {
    // Row by row, four floats each, with the position in the last: x, y and z sit at indices 3, 7
    // and 11.
    float rows[12];
    Color32 color;
};
// 12 floats of 4 bytes and a colour of 4. The array is uploaded as raw bytes, so its layout must
// match the attribute pointers set in Prepare.
static_assert(sizeof(Instance) == 52);

struct CubeGl {
    Gl::Name vao, vertices, indices, instances;
    GLsizei indexCount = 0;
    // The bytes allocated for the instance buffer, which may be more than the last draw used.
    size_t instanceBytes = 0;
    std::vector<Instance> scratch;

    /// Makes the cube and its vertex array in the current context, the first time there.
    void Prepare() {
        if (vao.live()) {
            glBindVertexArray(vao.id);
            return;
        }
        uint32_t serial = Gl::CurrentSerial();
        GLuint buffers[3];
        glGenVertexArrays(1, &vao.id);
        glGenBuffers(3, buffers);
        vao.serial = serial;
        vertices = {buffers[0], serial};
        indices = {buffers[1], serial};
        instances = {buffers[2], serial};
        // The new instance buffer has no storage yet; zero makes the next Draw allocate it instead
        // of writing into it.
        instanceBytes = 0;

        auto box = Mesh::Box();
        std::vector<Vertex> corners;
        for (size_t i = 0; i < box->vertexCount(); ++i)
            corners.push_back({box->vertices()[i], box->normals()[i], box->uvs()[i], Color32(255, 255, 255, 255)});
        // 16-bit, to match the GL_UNSIGNED_SHORT in the draw call.
        std::vector<uint16_t> order(box->indices().begin(), box->indices().end());
        indexCount = static_cast<GLsizei>(order.size());

        glBindVertexArray(vao.id);
        glBindBuffer(GL_ARRAY_BUFFER, vertices.id);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vertex)), corners.data(),
                     GL_STATIC_DRAW);
        VertexLayout::BindVertices(vertices.id);
        // The vertex array records this binding, so it must be bound before the index buffer is.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.id);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.size() * sizeof(uint16_t)), order.data(),
                     GL_STATIC_DRAW);
        // The colour and the placement rows come once per instance.
        glBindBuffer(GL_ARRAY_BUFFER, instances.id);
        // The pointer takes its data from the buffer bound at this moment, the instances. GL_TRUE
        // maps bytes 0..255 to 0..1.
        glVertexAttribPointer(VertexLayout::Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance),
                              reinterpret_cast<void*>(offsetof(Instance, color)));
        glVertexAttribDivisor(VertexLayout::Colour, 1);
        for (GLuint row = 0; row < 3; ++row) {
            GLuint at = VertexLayout::PlacementRow0 + row;
            glEnableVertexAttribArray(at);
            glVertexAttribPointer(at, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(sizeof(float) * 4 * row));
            glVertexAttribDivisor(at, 1);
        }
        Gl::Check("setting up particle cubes");
    }
};

CubeGl& cubeGl() {
    static CubeGl gl;
    return gl;
}

}  // namespace

namespace ParticleCubeDraw {

int Draw(std::span<const ParticleCube> cubes) {
    if (cubes.empty()) return 0;
    CubeGl& gl = cubeGl();
    gl.Prepare();
    gl.scratch.resize(cubes.size());
    for (size_t i = 0; i < cubes.size(); ++i) {
        const ParticleCube& c = cubes[i];
        // glm indexes a matrix by column first, so a row is gathered below across the three
        // columns.
        glm::mat3 turn = glm::mat3_cast(c.rotation) * c.size;
        Instance& out = gl.scratch[i];
        for (int row = 0; row < 3; ++row) {
            out.rows[row * 4 + 0] = turn[0][row];
            out.rows[row * 4 + 1] = turn[1][row];
            out.rows[row * 4 + 2] = turn[2][row];
            out.rows[row * 4 + 3] = c.position[row];
        }
        out.color = Color32::From(c.color);
    }
    size_t bytes = gl.scratch.size() * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, gl.instances.id);
    // The store only grows: after 100 cubes (5200 bytes), a draw of 60 overwrites the first 3120
    // bytes.
    if (bytes > gl.instanceBytes) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), gl.scratch.data(), GL_STREAM_DRAW);
        gl.instanceBytes = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), gl.scratch.data());
    }
    auto count = static_cast<GLsizei>(cubes.size());
    glDrawElementsInstanced(GL_TRIANGLES, gl.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    // 36 indices and 10 cubes would make 120 triangles.
    return gl.indexCount / 3 * count;
}

}  // namespace ParticleCubeDraw
