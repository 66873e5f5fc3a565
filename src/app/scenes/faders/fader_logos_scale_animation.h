#pragma once

#include <vector>

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

namespace Varnel::SceneFader {

/// Items grow one after another to cover the screen, and shrink one after another to uncover it.
class FaderLogosScaleAnimation final : public BaseSceneFaderAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    void Hide(engine::Action callback) override;
    void HideImmediately() override;
    void Show(engine::Action callback) override;
    void ShowImmediately() override;

private:
    /// Takes (items × `itemAnimationDelay`) + `time` seconds.
    engine::Routine Scale(engine::Vec3 target, float time, engine::Action callback);
    /// Shuffles the items first, so that the next animation runs in a new order.
    void SetAll(engine::Vec3 scale);

    std::vector<engine::Ref<engine::Transform>> items;
    float itemAppearTime = 1;         ///< Seconds each item takes to grow.
    float itemHideTime = 1;           ///< Seconds each item takes to shrink.
    float itemAnimationDelay = 0.1f;  ///< Seconds from one item's start to the next.
    engine::Ease itemAnimationEase = engine::Ease::InOutCubic;
};

}  // namespace Varnel::SceneFader
