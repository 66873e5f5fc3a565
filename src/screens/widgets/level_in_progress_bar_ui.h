#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Varnel::UI {

/// One marker of the row of levels: inactive, completed, or active, when its icon pulses in alpha and scale.
class LevelInProgressBarUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    void SetActive();
    void SetInactive();
    void SetCompleted();
    /// Starts the icon's endless pulse from the full alpha and the small scale, in place of a running one.
    void PulseStart();
    /// Ends the pulse, leaving the icon opaque at the scale it had when the marker was made.
    void PulseStop();
    void SetIconAlpha(float value);
    float GetIconAlpha() const;

private:
    void OnCreate() override;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Sprite> activeSprite;
    engine::Ref<engine::Sprite> inactiveSprite;
    engine::Ref<engine::Sprite> completedSprite;
    float pulseDuration = 0;  ///< Seconds of half a pulse, one way.
    float minPulseAlpha = 0;
    float maxPulseAlpha = 0;
    float minPulseScale = 0.9f;
    float maxPulseScale = 1.1f;
    engine::Ease pulseEase = engine::Ease::InOutCirc;
    engine::Tween pulseTween;
    engine::Tween scaleTween;
    engine::Vec3 startScale{1};
};

}  // namespace Varnel::UI
