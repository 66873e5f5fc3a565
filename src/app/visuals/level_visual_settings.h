#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"

/// The look of one scene: sky, shadow colour, fog, the sun, the water and a material for marked objects. The values
/// are those of a new asset.
class LevelVisualSettings final : public engine::Asset {
public:
    void Fields(engine::FieldList& fields) override;

    engine::Ref<engine::Material> skyboxMaterial;
    /// Channels on the scale where 1 is full intensity, so a new asset's 107, 122 and 160 lie far beyond it.
    engine::Color shadowColor{107, 122, 160, 1};
    engine::Color lightColor{1, 1, 1, 1};
    float lightIntensity = 1;
    bool enableFog = false;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    /// Kept with the rest, though the scene's own fog mode stays.
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 200;
    engine::Ref<engine::Material> waterMaterial;
    /// Handed to every `RecieveMaterialFromVisualSettings`.
    engine::Ref<engine::Material> objectsMaterial;
};
