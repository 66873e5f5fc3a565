#version 300 es
precision highp float;

in vec3 v_Normal;
in vec4 v_Color;
in vec3 v_WorldPosition;
in vec3 v_ShadowPosition;
#if SHADOWS == 0
in vec3 v_Lit;  // Lit at the vertices, before fog.
#endif

out vec4 o_Color;

#include "lighting.glsl"

void main() {
#if SHADOWS == 0
    vec3 color = v_Lit;
#else
    vec3 normal = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);
    vec3 color = Lit(v_Color.rgb, normal, v_WorldPosition, v_ShadowPosition);
#endif
    // Fog follows the distance, which does not vary evenly across a triangle, so it stays with the pixel.
    o_Color = vec4(Fogged(color, v_WorldPosition), v_Color.a);
}
