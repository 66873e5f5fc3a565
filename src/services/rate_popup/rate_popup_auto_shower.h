#pragma once

#include "engine/prelude.h"
#include "engine/scene/routine.h"

namespace Varnel::Features::RatePopup {

/// Shows the rate dialog three minutes of real time into a launch, until the dialog has been shown once.
class RatePopupAutoShower final : public engine::Component {
public:
    static constexpr float RatePopupShowDelay = 180;  ///< Seconds of real time.

    /// Start-up, after the first scene has loaded: makes the object "[RatePopupAutoShower]", kept across scene loads,
    /// unless the dialog has been shown already.
    static void Initialize();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    engine::Routine ShowAfterDelay();
};

}  // namespace Varnel::Features::RatePopup
