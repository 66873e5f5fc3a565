#version 300 es
// A region of the planet map: lit like any vertex-coloured surface, and handing on its position in the object's own
// space, where the fill is measured.

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;

uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
uniform mat4 u_ShadowMatrix;
uniform float u_ShadowNormalOffset;
uniform vec4 u_Color;
uniform vec3 u_CameraPosition;

out vec3 v_Normal;
out vec4 v_Color;
out vec3 v_WorldPosition;
out vec3 v_ShadowPosition;
out vec3 v_LocalPosition;
out float v_Facing;  // How squarely the region as a whole faces the camera, -1..1.

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_LocalPosition = a_Position;
    vec3 axis = normalize(mat3(u_Model) * vec3(0.0, 1.0, 0.0));
    vec3 centre = (u_Model * vec4(0.0, 0.0, 0.0, 1.0)).xyz;
    v_Facing = dot(axis, normalize(u_CameraPosition - centre));
    v_Normal = u_NormalMatrix * a_Normal;
    v_Color = a_Color * u_Color;
    vec3 outward = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0);
    v_ShadowPosition = (u_ShadowMatrix * (world + vec4(outward * u_ShadowNormalOffset, 0.0))).xyz;
    gl_Position = u_ViewProjection * world;
}
