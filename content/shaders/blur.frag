#version 300 es
precision mediump float;

// A Gaussian blur along one axis, nine texels wide, in five taps between texels.
uniform sampler2D u_Source;
uniform vec2 u_Step;  // One texel along the axis of the blur.

in vec2 v_Uv;

out vec4 o_Color;

void main() {
    vec3 sum = texture(u_Source, v_Uv).rgb * 0.2270270;
    sum += texture(u_Source, v_Uv + u_Step * 1.3846154).rgb * 0.3162162;
    sum += texture(u_Source, v_Uv - u_Step * 1.3846154).rgb * 0.3162162;
    sum += texture(u_Source, v_Uv + u_Step * 3.2307692).rgb * 0.0702703;
    sum += texture(u_Source, v_Uv - u_Step * 3.2307692).rgb * 0.0702703;
    o_Color = vec4(sum, 1.0);
}
