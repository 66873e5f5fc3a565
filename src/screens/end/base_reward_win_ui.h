#pragma once

#include "screens/end/reward_offer.h"
#include "screens/end/win_ui.h"

class EndGallery;

namespace Varnel::UI {

/// A win screen with a reward offer. The offer's button shows at once; the no-thanks button, which takes the full
/// way back to the map, shows only after a delay, and continue stays hidden until the offer has been rewarded.
class BaseRewardWinUI : public WinUI {
public:
    void Fields(engine::FieldList& fields) override;

    /// Also wires the reward button to `OnRewardButtonClicked` and no-thanks to `NoThanksButtonClicked`.
    void Init() override;
    /// The win screen's show (effects included), then the offer up, no-thanks and continue hidden, and no-thanks shown
    /// after its delay.
    void Show() override;
    /// The win screen's hide, then the offer can no longer be pressed.
    void Hide() override;

protected:
    /// Leaves the battle as the win screen's continue does.
    virtual void NoThanksButtonClicked();
    /// Turns an open screen to its rewarded state: continue up, offer and no-thanks hidden for good. An answer that
    /// comes after the screen was left changes nothing.
    virtual void OnRewardedAdShown();
    virtual void OnRewardButtonClicked() = 0;

    RewardOffer offer;

private:
    /// The gallery stands in for the advertisement that would reward the offer.
    friend class ::EndGallery;
};

}  // namespace Varnel::UI
