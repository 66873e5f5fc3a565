#pragma once

#include "screens/end/base_reward_lose_ui.h"

namespace Varnel::UI {

class ReviveTimerUI;

/// A lose screen with a countdown beside its offer. Its continue only closes the screen; no-thanks takes the full
/// way back to the map. The countdown only shows the time: running out changes nothing.
class ReviveLoseUI final : public BaseRewardLoseUI {
public:
    void Fields(engine::FieldList& fields) override;

    /// The reward screen's show, then the countdown from the start.
    void Show() override;
    /// The haptic tick and the hide: no coins, no report, no scene change.
    void OnRestartButtonClicked() override;

protected:
    /// The lose screen's full way back to the map, then the countdown stops.
    void OnNoThanksButtonClicked() override;
    /// The rewarded state, then the countdown stops.
    void OnRewardedAdShown() override;
    /// Only the haptic tick: the offer is not tied to an advertisement.
    void OnRewardButtonClicked() override;

private:
    engine::Ref<ReviveTimerUI> reviveTimerUI;
};

}  // namespace Varnel::UI
