#version 300 es
precision mediump float;

// The scene scaled to the target and nothing more: for frames without bloom or vignette. It gives what the composite
// gives with both at 0, at a fraction of its cost on a software rasteriser.
uniform sampler2D u_Scene;

in vec2 v_Uv;

out vec4 o_Color;

void main() {
    o_Color = vec4(texture(u_Scene, v_Uv).rgb, 1.0);
}
