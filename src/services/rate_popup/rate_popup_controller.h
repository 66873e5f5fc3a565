#pragma once

#include <memory>

#include "engine/core/event.h"
#include "services/rate_popup/i_rate_popup_provider.h"

namespace Varnel::Features::RatePopup {

/// Asks the player, once for each installation, to rate the game.
class RatePopupController {
public:
    /// The preference that is 1 once the dialog has been shown.
    static constexpr const char* RatePopupShownKey = "RatePopupShown";

    /// Start-up, after the first scene has loaded: sets the provider.
    static void Initialize();
    static bool IsRatePopupShown();
    /// Shows the dialog unless it has been shown on this installation, or there is no provider yet. The showing counts
    /// at once, whatever the player then chooses.
    static void ShowRatePopup();

    static std::unique_ptr<IRatePopupProvider>& ratePopupProvider();
    /// Raised when the dialog has been shown.
    static engine::Event<>& OnRatePopupShown();

private:
    struct State {
        std::unique_ptr<IRatePopupProvider> provider;
        engine::Event<> shown;
    };
    static State& Statics();
};

}  // namespace Varnel::Features::RatePopup
