#version 300 es
precision highp float;

in vec4 v_Color;
in vec3 v_WorldPosition;

out vec4 o_Color;

#include "lighting.glsl"

void main() {
    o_Color = vec4(Fogged(v_Color.rgb, v_WorldPosition), v_Color.a);
}
