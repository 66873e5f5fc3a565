#version 300 es
precision highp float;

// The material's colours: the dark of space, and the two glows of the nebula.
uniform vec4 _SpaceColor;
uniform vec4 _NebulaColor;
uniform vec4 _GlowColor;
uniform float _StarDensity;  // The share of sky cells, 0..1, that hold a star.

in vec3 v_Direction;

out vec4 o_Color;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 p) {
    vec3 cell = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = mix(mix(Hash(cell), Hash(cell + vec3(1, 0, 0)), f.x),
                  mix(Hash(cell + vec3(0, 1, 0)), Hash(cell + vec3(1, 1, 0)), f.x), f.y);
    float b = mix(mix(Hash(cell + vec3(0, 0, 1)), Hash(cell + vec3(1, 0, 1)), f.x),
                  mix(Hash(cell + vec3(0, 1, 1)), Hash(cell + vec3(1, 1, 1)), f.x), f.y);
    return mix(a, b, f.z);
}

// Points of light on a grid of cells over the sky: one star at most per cell, at a random place within it.
float Stars(vec3 direction, float cells, float size) {
    vec3 p = direction * cells;
    vec3 cell = floor(p);
    if (Hash(cell) > _StarDensity) return 0.0;
    vec3 star = cell + vec3(Hash(cell + 3.1), Hash(cell + 7.7), Hash(cell + 1.9));
    star = normalize(star) * cells;
    float distance = length(p - star);
    float twinkle = 0.55 + 0.45 * Hash(cell + 5.3);
    return twinkle * (1.0 - smoothstep(0.0, size, distance));
}

void main() {
    vec3 direction = normalize(v_Direction);
    float cloud = Noise(direction * 2.2) * 0.6 + Noise(direction * 5.1) * 0.3 + Noise(direction * 11.0) * 0.1;
    float band = pow(clamp(1.0 - abs(dot(direction, normalize(vec3(0.4, 1.0, 0.3)))), 0.0, 1.0), 3.0);
    vec3 color = _SpaceColor.rgb;
    color = mix(color, _NebulaColor.rgb, smoothstep(0.35, 0.85, cloud) * (0.35 + 0.65 * band));
    color += _GlowColor.rgb * pow(smoothstep(0.45, 0.95, cloud), 2.0) * band * 0.6;
    float stars = Stars(direction, 70.0, 0.22) + Stars(direction, 140.0, 0.18) * 0.7 + Stars(direction, 28.0, 0.16);
    color += vec3(0.9, 0.95, 1.0) * stars;
    o_Color = vec4(color, 1.0);
}
