#pragma once

#include "engine/core/launch_state.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The look of the whole scene: sky, ambient light, shadows and fog. It lasts the launch; a scene sets it with a
/// `RenderEnvironment`, and code may change it at any time.
struct RenderSettings {
    /// A material with the "skybox" shader, drawn behind everything by cameras that clear to the skybox; with none,
    /// they clear to their background colour.
    Ref<Material> skybox;
    Color ambientColor = Color::FromBytes(150, 160, 180);     ///< The light from above on every surface.
    Color ambientGroundColor = Color::FromBytes(90, 85, 80);  ///< The light from below.
    /// The share of the sun's light, per channel, that still reaches a surface in a full-strength shadow.
    Color shadowColor = Color::FromBytes(70, 80, 110);

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;  ///< Per metre, for the exponential modes.
    float fogStart = 0;        ///< Metres from the camera, for the linear mode.
    float fogEnd = 300;
};

inline RenderSettings& GetRenderSettings() {
    return LaunchState<RenderSettings>();
}

}  // namespace engine
