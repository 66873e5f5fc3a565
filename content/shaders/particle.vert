#version 300 es
// Particles as squares that face the camera: one instance per particle, its four corners from the vertex number.

layout(location = 0) in vec3 a_Center;
layout(location = 1) in vec2 a_SizeRotation;  // Width in metres; degrees about the line of sight.
layout(location = 2) in vec4 a_Color;

uniform mat4 u_ViewProjection;
uniform vec3 u_CameraRight;  // World-space axes of the screen, of length 1.
uniform vec3 u_CameraUp;
uniform vec4 u_Color;

out vec2 v_Corner;  // -1 to 1 across the square.
out vec4 v_Color;
out vec3 v_WorldPosition;

void main() {
    v_Corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
    float angle = radians(a_SizeRotation.y);
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * v_Corner;
    vec3 world = a_Center + (u_CameraRight * turned.x + u_CameraUp * turned.y) * (a_SizeRotation.x * 0.5);
    v_WorldPosition = world;
    v_Color = a_Color * u_Color;
    gl_Position = u_ViewProjection * vec4(world, 1.0);
}
