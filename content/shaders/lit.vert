#version 300 es
// Vertex-coloured surfaces lit by the sun and the ambient light.

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;

uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
uniform mat4 u_ShadowMatrix;
uniform float u_ShadowNormalOffset;  // Metres that a shadow lookup moves out along the normal, against acne.
uniform vec4 u_Color;

out vec3 v_Normal;
out vec4 v_Color;
out vec3 v_WorldPosition;
out vec3 v_ShadowPosition;
#if SHADOWS == 0
// Without shadows the light is worked out here rather than at each pixel. Every face is flat and of one colour, so
// it is the same across the triangle, at a fraction of the cost without a GPU.
out vec3 v_Lit;

#include "lighting.glsl"
#endif

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_Color = a_Color * u_Color;
    vec3 outward = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0);
    v_ShadowPosition = (u_ShadowMatrix * (world + vec4(outward * u_ShadowNormalOffset, 0.0))).xyz;
#if SHADOWS == 0
    v_Lit = Lit(v_Color.rgb, length(v_Normal) > 0.0 ? outward : vec3(0.0, 1.0, 0.0), v_WorldPosition, v_ShadowPosition);
#endif
    gl_Position = u_ViewProjection * world;
}
