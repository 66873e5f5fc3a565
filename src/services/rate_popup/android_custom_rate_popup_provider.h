#pragma once

#include "services/rate_popup/i_rate_popup_provider.h"

namespace Varnel::Features::RatePopup {

/// Shows the game's own five-star dialog, a copy of the template "CustomRatePopupUI" that outlives scene loads.
class AndroidCustomRatePopupProvider final : public IRatePopupProvider {
public:
    /// The content file of the template.
    static constexpr const char* TemplatePath = "services/CustomRatePopupUI.json";

    void ShowRatePopup() override;
};

}  // namespace Varnel::Features::RatePopup
