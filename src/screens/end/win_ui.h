#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/kit/base_end_screen_ui.h"

class MenuUI;
class ShardRewardControllerUI;

namespace Varnel::UI {

/// Opens over the paused battle a little after a win, with the level's rewards, which were paid before it opened,
/// and leads back to the map.
class WinUI : public BaseEndScreenUI {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Wires the continue button to `OnContinueButtonClicked`.
    void Init() override;
    /// The panels pop in, continue can be pressed, and the effects play.
    void Show() override;
    /// Fades out; continue cannot be pressed again meanwhile.
    void Hide() override;

    /// Leaves the battle: clears the shard cards and loads the map at once, leaving the pause set for the map's
    /// battle start to clear. It pays nothing: the win has paid already. Only an open screen leaves, once a show.
    virtual void OnContinueButtonClicked();
    void PlayEffects();

    /// Where the win writes the coins it paid, as "+{0}".
    engine::Ref<engine::Text> RewardCurrencyText() const { return rewardCurrebcyText; }
    engine::Ref<::ShardRewardControllerUI> ShardRewardControllerUI() const { return shardRewardControllerUI; }

protected:
    engine::Ref<engine::Button> continueButton;
    std::vector<engine::Ref<engine::ParticleSystem>> effects;  ///< Played each time the screen shows.
    engine::Ref<engine::Text> rewardCurrebcyText;
    engine::Ref<::ShardRewardControllerUI> shardRewardControllerUI;
    engine::Ref<MenuUI> menuUI;
};

}  // namespace Varnel::UI
