#pragma once

#include <vector>

#include "app/scenes/scene_fader_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Varnel::SceneFader {

/// A scene for looking at the curtain styles: it puts one curtain template at a time into the scene, which starts
/// covered as the game does, and plays its `Show` and `Hide` from buttons.
class FaderGallery final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Select(int index);
    void Step(int by);

    std::vector<engine::Ref<engine::Object>> curtains;  ///< Templates, each with a `SceneFaderController` at its root.
    engine::Ref<engine::Text> styleName;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> showButton;
    engine::Ref<engine::Button> hideButton;
    int selected = 0;
    engine::Ref<engine::Object> curtain;
    engine::Ref<SceneFaderController> controller;
};

}  // namespace Varnel::SceneFader
