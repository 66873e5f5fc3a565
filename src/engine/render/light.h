#pragma once

#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

/// A directional light, like the sun: it shines along its object's +z, from infinitely far. The first enabled one
/// lights the scene and casts its shadows.
class Light final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The light that the scene is drawn with; none when there is none.
    static Ref<Light> Sun();

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = std::max(value, 0.f); }
    LightShadows Shadows() const { return shadows; }
    void SetShadows(LightShadows value) { shadows = value; }
    float ShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float value) { shadowStrength = Clamp01(value); }

    /// The way the light travels, of length 1.
    Vec3 Direction() const { return GetTransform().Forward(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color color;
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 1;  ///< 0 leaves shadowed surfaces lit, 1 takes all of this light away from them.
};

}  // namespace engine
