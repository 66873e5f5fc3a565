#pragma once

#include "screens/end/lose_ui.h"
#include "screens/end/reward_offer.h"

class EndGallery;

namespace Varnel::UI {

/// A lose screen with a reward offer. The offer's button shows at once; the no-thanks button, which takes the full
/// way back to the map, shows only after a delay, and continue stays hidden until the offer has been rewarded.
class BaseRewardLoseUI : public LoseUI {
public:
    void Fields(engine::FieldList& fields) override;

    /// Also wires the reward button to `OnRewardButtonClicked` and no-thanks to `OnNoThanksButtonClicked`.
    void Init() override;
    /// The lose screen's show, then the offer up, no-thanks and continue hidden, and no-thanks shown after its delay.
    void Show() override;
    /// The lose screen's hide, then the offer can no longer be pressed.
    void Hide() override;

protected:
    /// Leaves the battle as the lose screen's continue does.
    virtual void OnNoThanksButtonClicked();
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
