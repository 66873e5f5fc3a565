#pragma once

#include <vector>

#include "battle/level/level_config.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class GameResourcesController;
namespace SaveLoadSystem {
class ISaveLoadSystem;
}
namespace Varnel::UI {
class BaseUIBehaviour;
class UILevelScore;
class UILevelScoreBonus;
class WinUI;
}  // namespace Varnel::UI

/// The end screens' gallery, for trying the reward screens, the score counters and the coin fly by hand or from a
/// playtest. Each show button opens its screen, the win screens with the gallery's level reward and shard cards, shown
/// and not paid; the close button hides whatever is open, and the rewarded button stands in for the advertisement
/// that would reward the open screen's offer. The count button runs both counters. The balance text shows the coin
/// balance, which the screens change in the game record held in memory and on disk.
class EndGallery final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;
    /// Each screen has its show button.
    void OnValidate() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowScreen(size_t index);
    void CloseScreens();
    void RewardScreens();
    void CountScores();
    void ShowBalance();

    std::vector<engine::Ref<Varnel::UI::BaseUIBehaviour>> screens;
    std::vector<engine::Ref<engine::Button>> showButtons;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<Varnel::UI::UILevelScore> score;
    engine::Ref<Varnel::UI::UILevelScoreBonus> bonusScore;
    engine::Ref<engine::Button> countButton;
    engine::Ref<engine::Text> balanceText;
    int levelCoins = 150;                                ///< The level reward that the win screens show as paid.
    std::vector<LevelConfig::ShardReward> shardRewards;  ///< The shard cards of the win screens.
    float scoreAmount = 120;                             ///< What the count button has both counters count to.
    float bonusFactor = 1.5f;                            ///< The bonus counter's factor.

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    engine::Ref<GameResourcesController> resources;
};
