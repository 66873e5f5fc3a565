#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "screens/kit/base_ui_behaviour.h"

namespace Varnel::UI {

/// A screen that fades its canvas group in as it shows and out before it hides. Its object carries the group.
///
/// Each `Show`, `Hide` and `HideInstant` ends the fade that came before it, so that a fade-out that is still running
/// cannot close the screen after it has been shown again. The fades ignore the battle's pause: a screen that froze
/// half-faded would sit over the others and take their touches.
class BaseCanvasGroupUI : public BaseUIBehaviour {
public:
    void Fields(engine::FieldList& fields) override;
    /// Takes the canvas group of the screen's own object.
    void OnValidate() override;

    /// Hides at once when `hideOnInit` is set; in every case makes the group transparent. Content that is left on is
    /// then invisible, yet its controls take touches until the screen has been shown and hidden once.
    void Init() override;
    /// Content on, then a fade from alpha 0 to 1 over `fadeTime`.
    void Show() override;
    /// A fade from alpha 1 to 0 over `fadeTime`, with the content still on; then `HideInstant`. While that fade runs,
    /// a further `Hide` changes nothing.
    void Hide() override;
    void HideInstant() override;

protected:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeTime = 0.5f;  ///< Seconds of game time for each fade.

private:
    engine::Tween Fade(float from, float to);
    void KillFade();

    engine::Tween fade;
};

}  // namespace Varnel::UI
