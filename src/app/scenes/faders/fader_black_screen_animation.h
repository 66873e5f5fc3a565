#pragma once

#include <string>

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Varnel::SceneFader {

/// A panel fades in while a circle spins and the loading caption gains dots.
class FaderBlackScreenAnimation final : public BaseSceneFaderAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    void Hide(engine::Action callback) override;
    void HideImmediately() override;
    void Show(engine::Action callback) override;
    void ShowImmediately() override;

private:
    void LoadingText();

    float fadeTime = 0.5f;  ///< Seconds of each fade.
    engine::Ease fadeEase = engine::Ease::OutQuad;
    engine::Ref<engine::CanvasGroup> content;
    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Text> loadingText;
    std::string loadingTextStr = "Loading";
    float dotsSpeed = 1;         ///< Dot cycles a second.
    float circleRotateTime = 5;  ///< Seconds for a whole turn.
    engine::Tween rotateCircleTween;
};

}  // namespace Varnel::SceneFader
