#pragma once

namespace Varnel::Features::RatePopup {

/// Puts the rate dialog on the screen, in whatever form the platform asks for.
class IRatePopupProvider {
public:
    virtual ~IRatePopupProvider() = default;
    virtual void ShowRatePopup() = 0;
};

}  // namespace Varnel::Features::RatePopup
