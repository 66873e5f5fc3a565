#pragma once

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/ui/rect_transform.h"

namespace Varnel::SceneFader {

/// The curtain comes down from the top, is then held by a second picture, and leaves by sliding further down. Both
/// pictures lie off the screen at anchored Y 0 (the first above, the second below) and cover it where they start.
class FaderUpToDownAnimation final : public BaseSceneFaderAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    void Hide(engine::Action callback) override;
    void HideImmediately() override;
    void Show(engine::Action callback) override;
    void ShowImmediately() override;

private:
    void OnCreate() override;
    engine::Routine Cover(engine::Action callback);
    engine::Routine Uncover(engine::Action callback);
    void PlaceAtStart();

    engine::Ref<engine::RectTransform> upImage;
    engine::Ref<engine::RectTransform> downImage;
    float animationTime = 1;  ///< Seconds of a whole animation; each slide takes half.
    float upImageStartY = 0;
    float downImageStartY = 0;
};

}  // namespace Varnel::SceneFader
