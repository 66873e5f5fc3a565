#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "screens/kit/base_canvas_group_ui.h"

namespace Varnel::UI {

/// One element of a panel screen, and how it pops in.
struct UIElementAppearData {
    void Fields(engine::FieldList& fields);

    engine::Ref<engine::Transform> elementTransform;
    float startValue = 0;            ///< Uniform scale at which its tween starts.
    float endValue = 1;              ///< Uniform scale at which it ends.
    float appearElementTime = 0.3f;  ///< Seconds of game time that the tween lasts.
    /// Seconds of real time before the tween starts, from the start of the previous element's tween, or for the first
    /// element from `Show`.
    float appearElementDelay = 0.2f;
    engine::Ease appearElementEase = engine::Ease::OutBounce;
};

/// A canvas screen that, while it fades in, pops its elements in one after another, in list order.
///
/// With the defaults, `Show` at time 0 fades in over 0.5 s; the first element starts growing at 0.2 s and reaches its
/// size at 0.5 s, the second starts at 0.4 s, and so on. Each `Show`, `Hide` and `HideInstant` ends the pop-in
/// routine of the one before, so that no element pops up on a screen that has since been hidden.
class AnimatedPanelsScreenUI : public BaseCanvasGroupUI {
public:
    void Fields(engine::FieldList& fields) override;

    /// The fade-in, and at the same time the pop-ins: they do not wait for the fade.
    void Show() override;
    void Hide() override;
    /// Also leaves every element at scale zero.
    void HideInstant() override;

    /// Sets every element to scale zero, then starts each element's tween after its delay; ends once the last tween
    /// has started, without waiting for it.
    engine::Routine AppearCoroutine();
    /// Kills, without completing them, the tweens whose target is an element's transform.
    void KillElementsTweens();

protected:
    std::vector<UIElementAppearData> panels;

private:
    void StopAppearing();

    engine::RoutineHandle appearing;
};

}  // namespace Varnel::UI
