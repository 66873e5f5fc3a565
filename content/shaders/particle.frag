#version 300 es
precision highp float;

// A soft round sprite: full at the centre, fading to nothing at the rim, and into the fog with distance.

in vec2 v_Corner;
in vec4 v_Color;
in vec3 v_WorldPosition;

uniform float _Hardness;  // 0 to 1: how far out from the centre the sprite stays full before it fades.

out vec4 o_Color;

#include "lighting.glsl"

void main() {
    float distance = length(v_Corner);
    if (distance >= 1.0) discard;
    float fade = 1.0 - smoothstep(min(_Hardness, 0.99), 1.0, distance);
    o_Color = vec4(v_Color.rgb, v_Color.a * fade * FogVisibility(v_WorldPosition));
}
