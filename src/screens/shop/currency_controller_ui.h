#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

class GameResourcesController;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

/// The coin wallet of the map screens, which the upgrade shop spends from. It keeps no balance of its own: it shows
/// and changes the game record's, through the coin controller, so that it and every coin counter always agree.
///
/// Each time it is enabled, as the map screens show, it has the save system read the files again; from then on it
/// shows every change of the balance made through the controller.
class CurrencyControllerUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// The coin balance of the game record.
    int MainCurrency() const;
    /// Takes `amount` coins and saves; false, with nothing changed, when the balance is smaller or the amount negative.
    bool TryRemoveMainCurrency(int amount);
    /// Adds the coins, stopping at the end of the integer range, and saves.
    void AddMainCurrency(int amount);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateText();

    engine::Ref<engine::Text> mainCurrencyText;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    engine::Ref<GameResourcesController> resourcesController;
};
