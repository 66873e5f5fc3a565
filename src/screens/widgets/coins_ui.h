#pragma once

#include <optional>

#include "engine/ui/text.h"
#include "screens/kit/base_ui_behaviour.h"

class GameResourcesController;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Varnel::UI {

/// The coin counter: shows the player's one coin balance, the game record's.
class CoinsUI final : public BaseUIBehaviour {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Hides at once when `hideOnInit` is set, shows the balance, and from then on follows every change made through
    /// the coin controller, in the frame of the change. A scene opened without the boot may start before the save has
    /// been read: the counter then shows the balance once it has.
    void Init() override;
    /// Shows the balance as a whole number.
    void SetCoinsText();

private:
    /// The win reward and the lose screen pay into the game record directly, without the controller's event, so the
    /// counter also compares the balance with the one it shows once a frame.
    void OnLateUpdate() override;

    engine::Ref<engine::Text> coinsText;
    engine::Ref<GameResourcesController> _resourcesController;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    bool initialised = false;
    /// The balance on show; empty until there is one.
    std::optional<int> shownCoins;
};

}  // namespace Varnel::UI
