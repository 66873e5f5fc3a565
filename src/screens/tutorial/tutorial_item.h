#pragma once

#include "engine/scene/component.h"

namespace Varnel::UI {

/// A hint of the tutorial, shown while its object is active. Each kind animates itself with routines on its own
/// component, so that switching its object off ends the animation.
class TutorialItem : public engine::Component {
public:
    /// Switches the hint's object on.
    virtual void Play();
    /// Switches it off, which ends every routine running on it.
    virtual void Stop();

protected:
    TutorialItem() = default;
};

}  // namespace Varnel::UI
