#pragma once

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "screens/kit/base_end_screen_ui.h"

class MenuUI;
class PauseController;
namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Varnel::UI {

/// Opens over the paused battle when the wall falls. The player either revives the wall by watching a rewarded
/// advertisement, and the battle goes on in place, or leaves for the map with a small consolation in coins.
class LoseUI : public BaseEndScreenUI {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Wires the continue button to `OnRestartButtonClicked` and the revive button to `Revive`.
    void Init() override;
    /// The panels pop in, and continue can be pressed. Each show can be left once.
    void Show() override;
    /// Fades out; continue cannot be pressed again meanwhile, so the consolation is paid once.
    void Hide() override;

    /// The 0-based index of the level that failed, for the fail report.
    void SetCurrentLevel(int level) { currentLevel = level; }
    /// Asks for the revive advertisement. With none ready nothing happens and the button can be pressed again; one
    /// closed early changes nothing. One watched to the end raises `OnReviveActivate`, resumes the battle unless
    /// another screen still holds it, and hides this screen.
    void Revive();
    /// Leaves the battle: pays `currencyReward`, reports the failed level and loads the map at once, leaving the
    /// pause set for the map's battle start to clear. Only an open screen leaves, so a second tap pays nothing; a
    /// save that fails is logged and the way to the map goes on.
    virtual void OnRestartButtonClicked();

    /// Raised when a revive has been paid for; the wall returns to full health.
    engine::Event<> OnReviveActivate;

protected:
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> reviveButton;
    int currencyReward = 100;  ///< Coins paid when the player leaves the lost battle.
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    engine::Ref<PauseController> pauseController;
    engine::Ref<MenuUI> menuUI;
    int currentLevel = 0;

private:
    void OnRevived(bool rewardEarned, int show);

    int shows = 0;  ///< Counts the shows, so that an advertisement's answer is matched to the show that asked.
};

}  // namespace Varnel::UI
