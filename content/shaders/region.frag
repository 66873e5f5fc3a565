#version 300 es
precision highp float;

// The rim glow: a higher power keeps it to the edges, a lower one spreads it inward and brightens it. It shows on the
// region that faces the camera, not on those seen edge-on at the planet's rim.
uniform float _Fresnel_Power;
uniform float _Fresnel_Strength;
uniform vec4 _Fresnel_Color;
// The completion fill, 0 (none) to 1 (the whole region). It spreads outward from the region's centre, which is the
// object's y axis, and reaches its edge, `_Region_Radius` metres away, at 1.
uniform float _Region_Mask;
uniform float _Region_Radius;
uniform vec4 _Fill_Color;

in vec3 v_Normal;
in vec4 v_Color;
in vec3 v_WorldPosition;
in vec3 v_ShadowPosition;
in vec3 v_LocalPosition;
in float v_Facing;

out vec4 o_Color;

#include "lighting.glsl"

// 1 inside the filled disc, 0 outside it, with a soft edge.
float Filled(float distanceFromCentre) {
    if (_Region_Mask <= 0.0) return 0.0;
    if (_Region_Mask >= 1.0) return 1.0;
    float front = _Region_Mask * _Region_Radius;
    return 1.0 - smoothstep(front - 0.08, front, distanceFromCentre);
}

// The bright line that runs ahead of a rising fill.
float Front(float distanceFromCentre) {
    if (_Region_Mask <= 0.0 || _Region_Mask >= 1.0) return 0.0;
    float front = _Region_Mask * _Region_Radius;
    return 1.0 - smoothstep(0.0, 0.12, abs(distanceFromCentre - front));
}

void main() {
    vec3 normal = length(v_Normal) > 0.0 ? normalize(v_Normal) : vec3(0.0, 1.0, 0.0);
    float distanceFromCentre = length(v_LocalPosition.xz);
    float fill = Filled(distanceFromCentre);

    // A finished region brightens and takes a light tint and a grid of claimed ground in the fill colour, but keeps
    // its own hue, so that neighbouring regions still tell apart once both are won.
    vec2 cell = abs(fract(v_LocalPosition.xz * 2.5) - 0.5);
    float grid = smoothstep(0.42, 0.48, max(cell.x, cell.y));
    vec3 claimed = mix(v_Color.rgb * 1.12, _Fill_Color.rgb, 0.16) + _Fill_Color.rgb * grid * 0.4;
    vec3 albedo = mix(v_Color.rgb, claimed, fill);
    vec3 color = Lit(albedo, normal, v_WorldPosition, v_ShadowPosition);

    vec3 toCamera = normalize(u_CameraPosition - v_WorldPosition);
    float rim = pow(1.0 - clamp(dot(normal, toCamera), 0.0, 1.0), max(_Fresnel_Power, 0.01));
    color += _Fresnel_Color.rgb * rim * _Fresnel_Strength * smoothstep(0.4, 0.9, v_Facing);
    color += _Fill_Color.rgb * Front(distanceFromCentre) * 0.9;
    o_Color = vec4(Fogged(color, v_WorldPosition), v_Color.a);
}
