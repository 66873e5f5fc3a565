#pragma once

#include "screens/end/base_reward_win_ui.h"

namespace Varnel::UI {

class UILevelScore;

/// A win screen whose counter counts to 100 coins and pays them, with an offer to triple them: once rewarded, the
/// counter counts to 200 and pays those too.
class GetX3RewardWinUI final : public BaseRewardWinUI {
public:
    void Fields(engine::FieldList& fields) override;

    /// The reward screen's show, then the count to 100.
    void Show() override;

protected:
    /// The rewarded state, then the count to 200.
    void OnRewardedAdShown() override;
    /// Only the haptic tick: the offer is not tied to an advertisement.
    void OnRewardButtonClicked() override;

private:
    engine::Ref<UILevelScore> score;
    float scoreAnimationDelay = 1;  ///< Seconds of game time before each count starts.
};

}  // namespace Varnel::UI
