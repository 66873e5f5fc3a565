#version 300 es
// The lines of gizmos, each end with its own colour.

layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec4 a_Color;

uniform mat4 u_ViewProjection;

out vec4 v_Color;

void main() {
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
