/*
 * Turns coloured line segments into a flat list of vertices, refills one buffer with them and
 * draws them blended. The vertex layout is recorded once in the constructor, so Draw has only to
 * replace the data and set the state.
 */
#include "desktop/render/gizmo_lines.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "desktop/render/gl.h"
#include "desktop/render/shader_library.h"

namespace desktop {
namespace {

struct Vertex {
    float position[3];
    uint8_t color[4];
};

// Clamping first keeps the result within a byte: 0.2 becomes 51, and 1.5 becomes 255.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(channel) * 255));
}

Vertex VertexOf(engine::Vec3 point, engine::Color color) {
    return {{point.x, point.y, point.z}, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}};
}

}  // namespace

GizmoLines::GizmoLines() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    // The buffer must be bound before the attribute pointers are set, since each pointer remembers
    // the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GizmoLines::~GizmoLines() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GizmoLines::Draw(ShaderLibrary& shaders, std::span<const engine::GizmoLine> lines,
                      const engine::Mat4& viewProjection) {
    if (lines.empty()) return;
    std::vector<Vertex> vertices;
    // Two vertices a line: three lines make six vertices of 16 bytes, 96 bytes in all.
    vertices.reserve(lines.size() * 2);
    for (const engine::GizmoLine& line : lines) {
        vertices.push_back(VertexOf(line.from, line.color));
        vertices.push_back(VertexOf(line.to, line.color));
    }
    ShaderProgram& program = shaders.GetPass("gizmo.vert", "gizmo.frag");
    program.Use();
    glUniformMatrix4fv(program.Location("u_ViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Without the depth test, lines behind a surface still show. Depth testing and culling remain
    // off when this returns; blending does not.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    // Binding the vertex array does not restore this binding, which the upload below writes
    // through.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace desktop
