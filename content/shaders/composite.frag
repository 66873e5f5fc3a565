#version 300 es
precision mediump float;

// The scene scaled to the target, with bloom added and the corners darkened.
uniform sampler2D u_Scene;
uniform sampler2D u_Bloom;
uniform float u_BloomIntensity;  // 0 without bloom.
uniform float u_Vignette;        // 0 to 1: how dark the corners get.
uniform float u_Aspect;          // Width over height of the target.

in vec2 v_Uv;

out vec4 o_Color;

void main() {
    vec3 color = texture(u_Scene, v_Uv).rgb;
    if (u_BloomIntensity > 0.0) color += texture(u_Bloom, v_Uv).rgb * u_BloomIntensity;
    vec2 fromCentre = (v_Uv - 0.5) * vec2(u_Aspect, 1.0);
    color *= 1.0 - u_Vignette * smoothstep(0.25, 0.8, length(fromCentre));
    o_Color = vec4(color, 1.0);
}
