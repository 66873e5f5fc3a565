#pragma once

namespace Varnel::UI {

/// The coins that the reward screens' counters pay.
struct RewardAmounts {
    static constexpr float Base = 100;     ///< Paid by the count that opens the screen.
    static constexpr float Tripled = 300;  ///< All that a rewarded offer brings, the base included.
};

}  // namespace Varnel::UI
