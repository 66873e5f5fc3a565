#pragma once

#include <vector>

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"

namespace Varnel::SceneFader {

/// A grid of squares sized to the screen, built when the object is created, that fade one batch a frame. The styles
/// that derive from it choose the order.
class FaderSquareGridAnimation : public BaseSceneFaderAnimation {
public:
    void Fields(engine::FieldList& fields) override;
    void OnValidate() override;

    void Hide(engine::Action callback) override;
    void HideImmediately() override;
    void Show(engine::Action callback) override;
    void ShowImmediately() override;

protected:
    /// Puts `parts` into the order in which they fade next.
    virtual void OrderParts() = 0;

    std::vector<engine::Ref<engine::Image>> parts;

private:
    void OnCreate() override;
    void Generate();
    engine::Routine Fade(float alpha, engine::Action callback);
    void FadeAllAtOnce(float alpha);

    /// Used in turn along a row, each row starting one further on; two make a checkerboard, one serves every square.
    std::vector<engine::Ref<engine::Image>> horizontalPartPrefabs;
    engine::Ref<engine::HorizontalLayoutGroup> verticalPartPrefab;
    engine::Ref<engine::Transform> partParrent;
    float partsPerIterationCoef = 0.5f;  ///< Squares started a frame, as a share of the rows.
    float partCountCoef = 100;           ///< Screen pixels along a square's side.
    engine::Ref<engine::CanvasGroup> loadingText;
    int partsPerIteration = 0;
};

}  // namespace Varnel::SceneFader
