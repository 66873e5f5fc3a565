#pragma once

#include <vector>

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/vertical_layout_group.h"

namespace Varnel::SceneFader {

/// Horizontal stripes fill from alternating sides. They are built from the templates when the object is created.
class FaderWaveAnimation final : public BaseSceneFaderAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    void Hide(engine::Action callback) override;
    void HideImmediately() override;
    void Show(engine::Action callback) override;
    void ShowImmediately() override;

private:
    void OnCreate() override;
    void Generate();
    engine::Routine Fill(float target, engine::Action callback);
    void SetAll(float amount);

    std::vector<engine::Ref<engine::Image>> wavePrefabs;  ///< Used in turn.
    engine::Ref<engine::VerticalLayoutGroup> waveParrent;
    float animationTime = 1;  ///< Seconds of the fill, and of the whole wait.
    float waveCount = 0;      ///< Stripes, rounded up.
    engine::Ref<engine::CanvasGroup> loadingText;
    std::vector<engine::Ref<engine::Image>> parts;
};

}  // namespace Varnel::SceneFader
