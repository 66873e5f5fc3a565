#version 300 es
// Deep space behind everything, drawn as one triangle over the whole view.

uniform mat4 u_InverseViewProjection;
uniform vec3 u_CameraPosition;

out vec3 v_Direction;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = u_InverseViewProjection * vec4(corner, 1.0, 1.0);
    v_Direction = far.xyz / far.w - u_CameraPosition;
    gl_Position = vec4(corner, 1.0, 1.0);
}
