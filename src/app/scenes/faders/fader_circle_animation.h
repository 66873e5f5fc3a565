#pragma once

#include <vector>

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Varnel::SceneFader {

/// How one image of `FaderCircleAnimation` scales and fades.
struct AnimationData {
    void Fields(engine::FieldList& fields);

    engine::Ref<engine::Image> image;
    float showScaleSize = 1;
    float hideScaleSize = 0;
    float showScaleDuration = 0.5f;
    float hideScaleDuration = 0.5f;
    float showFadeDuration = 0.5f;
    float hideFadeDuration = 0.5f;
    bool showFadeOut = false;  ///< The show fade goes to opaque and back, each way in half the time.
    engine::Ease scaleEase = engine::Ease::OutQuad;
    engine::Ease fadeEase = engine::Ease::OutQuad;
};

/// Images scale and fade in together.
class FaderCircleAnimation final : public BaseSceneFaderAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    void Hide(engine::Action callback) override;
    void HideImmediately() override;
    void Show(engine::Action callback) override;
    void ShowImmediately() override;

private:
    void SetAll(float scale, float alpha);

    std::vector<AnimationData> animationItems;
    engine::Ref<engine::Image> logo;
    engine::Tween animationSequence;
};

}  // namespace Varnel::SceneFader
