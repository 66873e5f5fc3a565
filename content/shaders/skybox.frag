#version 300 es
precision highp float;

// The material's colours: straight up, at the horizon and straight down.
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;

in vec3 v_Direction;

out vec4 o_Color;

void main() {
    float height = normalize(v_Direction).y;
    vec3 color = height >= 0.0 ? mix(_HorizonColor.rgb, _SkyColor.rgb, pow(height, 0.55))
                               : mix(_HorizonColor.rgb, _GroundColor.rgb, pow(-height, 0.35));
    o_Color = vec4(color, 1.0);
}
