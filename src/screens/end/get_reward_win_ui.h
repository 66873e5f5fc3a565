#pragma once

#include "screens/end/win_ui.h"

namespace Varnel::UI {

class UILevelScore;

/// A win screen with a counter that counts to 100 coins and pays them, on top of the level's own reward.
class GetRewardWinUI final : public WinUI {
public:
    void Fields(engine::FieldList& fields) override;

    /// The win screen's show, then the count to 100.
    void Show() override;

private:
    engine::Ref<UILevelScore> score;
    float scoreAnimationDelay = 1;  ///< Seconds of game time before the count starts.
};

}  // namespace Varnel::UI
