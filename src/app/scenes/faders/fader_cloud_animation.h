#pragma once

#include <vector>

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Varnel::SceneFader {

/// A cloud and the anchored X at which it covers the screen.
struct CloudStartPos {
    engine::Ref<engine::Image> cloud;
    float startPosX = 0;
};

/// Clouds slide in from both sides over a fading background. At anchored X 0 a cloud lies beyond the screen's edge.
class FaderCloudAnimation final : public BaseSceneFaderAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    void Hide(engine::Action callback) override;
    void HideImmediately() override;
    void Show(engine::Action callback) override;
    void ShowImmediately() override;

private:
    void OnCreate() override;
    engine::Routine Animate(bool hide, engine::Action callback);
    void PlaceClouds(bool covering);

    /// x: the shortest slide; y: the longest, which is also the fade's length and the whole wait. Seconds.
    engine::Vec2 minMaxMoveTime{0.5f, 1};
    std::vector<engine::Ref<engine::Image>> leftParts;
    std::vector<engine::Ref<engine::Image>> rightParts;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::CanvasGroup> loadingText;
    std::vector<CloudStartPos> startLeftPartPos;
    std::vector<CloudStartPos> startRightPartPos;
};

}  // namespace Varnel::SceneFader
