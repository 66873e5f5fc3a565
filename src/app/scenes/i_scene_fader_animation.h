#pragma once

#include "engine/core/event.h"

namespace Varnel::SceneFader {

/// The look of the scene curtain. Each call to `Show` or `Hide` calls its callback once, when its animation is over,
/// unless a later call of the same style cut it short. Durations are scaled game time.
class ISceneFaderAnimation {
public:
    virtual ~ISceneFaderAnimation() = default;

    /// Covers the screen with an animation, then calls the callback, which may be empty.
    virtual void Show(engine::Action callback) = 0;
    /// Uncovers the screen with an animation, then calls the callback.
    virtual void Hide(engine::Action callback) = 0;
    /// Switches the style's object on and shows the covered look at once.
    virtual void ShowImmediately() = 0;
    /// Shows the uncovered look at once.
    virtual void HideImmediately() = 0;
};

}  // namespace Varnel::SceneFader
