#pragma once

#include "app/scenes/base_scene_fader_animation.h"
#include "engine/ui/canvas_group.h"

namespace Varnel::SceneFader {

/// The full-screen curtain over every scene change. It keeps whether the screen is covered, blocks pointer input
/// while the curtain is up or moving, and leaves the look to one curtain style. The application starts covered.
class SceneFaderController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// True while the curtain is up: from the end of a `Show` animation to the end of a `Hide` animation.
    bool Shown() const { return shown; }

    /// Covers the screen, then calls the callback and marks the curtain up. Does nothing, and never calls back, while
    /// the curtain is up or without a style or a canvas group.
    void Show(engine::Action callback = {});
    /// Uncovers the screen, then lets input through, calls the callback and marks the curtain down. Does nothing, and
    /// never calls back, unless the curtain is up.
    void Hide(engine::Action callback = {});
    void ShowImmediately();
    void HideImmediately();

private:
    void OnCreate() override;
    void OnStart() override;
    bool CanShow() const { return !shown && fader && canvasGroup; }
    bool CanHide() const { return shown && fader && canvasGroup; }

    engine::Ref<BaseSceneFaderAnimation> iosFader;  ///< For phones of the other family; this build never reads it.
    engine::Ref<BaseSceneFaderAnimation> androidFader;
    bool shown = false;
    engine::Ref<ISceneFaderAnimation> fader;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace Varnel::SceneFader
