#pragma once

#include <string>

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Varnel::SceneFader {

/// A wide picture fades in and drifts sideways while a circle turns and the loading caption gains dots.
class FaderScrollingAnimation final : public BaseSceneFaderAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    void Hide(engine::Action callback) override;
    void HideImmediately() override;
    void Show(engine::Action callback) override;
    void ShowImmediately() override;

private:
    void LoadingText();

    float fadeTime = 0.5f;  ///< Seconds of each fade; the drift takes twenty times as long.
    engine::Ease fadeEase = engine::Ease::OutQuad;
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::Image> loadingCircle;
    engine::Ref<engine::CanvasGroup> loadingTextCanvas;
    engine::Ref<engine::Text> loadingText;
    std::string loadingTextStr = "Loading";
    float dotsSpeed = 1;  ///< Dot cycles a second.
};

}  // namespace Varnel::SceneFader
