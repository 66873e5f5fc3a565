// Shared by the lit shaders: the renderer puts it after the defines and before the shader's own text.

uniform vec3 u_LightDirection;  // Toward the sun, of length 1.
uniform vec3 u_LightColor;      // Colour times intensity; black without a sun.
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform vec3 u_ShadowColor;     // The share of sunlight that reaches a surface in full shadow.
uniform float u_ReceiveShadows; // 0 or 1.
uniform vec3 u_CameraPosition;
uniform vec4 u_Fog;             // Mode (0 none, 1 linear, 2 exponential, 3 squared), density, start, end.
uniform vec3 u_FogColor;

#if SHADOWS > 0
uniform highp sampler2DShadow u_ShadowMap;
uniform vec2 u_ShadowTexel;     // The size of one texel of the shadow map, 0 to 1.
#endif

// 1 in full light, 0 in full shadow.
float SunVisibility(vec3 shadowPosition) {
#if SHADOWS == 0
    return 1.0;
#else
    if (shadowPosition.z >= 1.0 || any(lessThan(shadowPosition.xy, vec2(0.0))) ||
        any(greaterThan(shadowPosition.xy, vec2(1.0)))) {
        return 1.0;
    }
#if SHADOWS == 1
    return texture(u_ShadowMap, shadowPosition);
#else
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            sum += texture(u_ShadowMap, shadowPosition + vec3(vec2(x, y) * u_ShadowTexel, 0.0));
        }
    }
    return sum / 9.0;
#endif
#endif
}

// How much of the surface's own colour is left after fog: 1 near, 0 lost in it.
float FogVisibility(vec3 worldPosition) {
    float distance = length(worldPosition - u_CameraPosition);
    if (u_Fog.x < 0.5) return 1.0;
    if (u_Fog.x < 1.5) return clamp((u_Fog.w - distance) / max(u_Fog.w - u_Fog.z, 0.001), 0.0, 1.0);
    float density = u_Fog.y * distance;
    if (u_Fog.x < 2.5) return exp(-density);
    return exp(-density * density);
}

vec3 Lit(vec3 albedo, vec3 normal, vec3 worldPosition, vec3 shadowPosition) {
    float facing = max(dot(normal, u_LightDirection), 0.0);
    float visibility = mix(1.0, SunVisibility(shadowPosition), u_ReceiveShadows);
    vec3 sun = u_LightColor * facing * mix(u_ShadowColor, vec3(1.0), visibility);
    vec3 ambient = mix(u_AmbientGround, u_AmbientSky, normal.y * 0.5 + 0.5);
    return albedo * (ambient + sun);
}

vec3 Fogged(vec3 color, vec3 worldPosition) {
    return mix(u_FogColor, color, FogVisibility(worldPosition));
}
