#pragma once

#include <vector>

#include "battle/level/level_config.h"
#include "engine/core/event.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// One region of the planet map, standing for the missions that play its level definitions. It glows while it is the
/// chosen one, and fills when its mission is won. Every change goes to the renderer's own material, so regions never
/// share a value.
class RegionController final : public engine::Component {
public:
    static constexpr std::string_view FresnelPower = "_Fresnel_Power";  ///< The rim glow's exponent.
    static constexpr std::string_view RegionMask = "_Region_Mask";      ///< The completion fill, 0..1.

    void Fields(engine::FieldList& fields) override;

    /// The planet's Euler angles, in degrees, that bring this region into view.
    engine::Vec3 TargetPlanetRotation() const { return targetPlanetRotation; }
    /// The region's level definitions; a mission plays the first.
    const std::vector<engine::Ref<LevelConfig>>& Levels() const { return levels; }

    /// Grows the region a little and lets its rim glow pulse until `HideRegionAnimation`.
    void ShowRegionAnimation();
    /// Ends the pulse where it stands and puts the glow back at rest.
    void HideRegionAnimation();
    bool IsPulsing() const { return regionPulse.IsActive(); }
    /// Sets the fill, 0 (none) to 1 (the whole region).
    void SetRegionComplete(float percentage);
    /// Fills the region from empty to full over 2 s, then calls back and ends its own pulse.
    void RegionCompleteAnimation(engine::Action OnAnimationComplete);

private:
    static constexpr float defaultFresnelPower = 3.63f;  ///< The glow at rest.
    static constexpr float pulseFresnelPower = 1.7f;     ///< The widest glow of a pulse.
    static constexpr float focusScale = 1.04f;

    engine::Ref<engine::Transform> regionTranform;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Vec3 targetPlanetRotation{0};
    std::vector<engine::Ref<LevelConfig>> levels;
    engine::Tween regionPulse;
};
