#version 300 es
precision mediump float;

// What is brighter than the threshold, and by how much.
uniform sampler2D u_Source;
uniform float u_Threshold;

in vec2 v_Uv;

out vec4 o_Color;

void main() {
    vec3 color = texture(u_Source, v_Uv).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    float excess = max(brightness - u_Threshold, 0.0) / max(1.0 - u_Threshold, 0.001);
    o_Color = vec4(color * excess, 1.0);
}
