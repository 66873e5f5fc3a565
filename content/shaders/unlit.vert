#version 300 es
// One flat colour, in fog: for flashes and glowing parts.

layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec4 a_Color;

uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform vec4 u_Color;

out vec4 v_Color;
out vec3 v_WorldPosition;

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Color = a_Color * u_Color;
    gl_Position = u_ViewProjection * world;
}
