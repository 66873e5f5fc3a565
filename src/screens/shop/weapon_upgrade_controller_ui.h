#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "screens/kit/base_end_screen_ui.h"

class WeaponPanelUI;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

/// The weapon list of the shop: one card for each weapon, in display order, of which the unlocked ones show. It opens
/// from the map's upgrades button and closes by its own close button or the map's missions button.
class WeaponUpgradeControllerUI final : public Varnel::UI::BaseEndScreenUI {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Wires the close button, when there is one, to `Hide`.
    void Init() override;
    /// Redraws every card in list order, then raises `OnWeaponPanelsUpdate`.
    void UpdateAllWeaponPanels();

    const std::vector<engine::Ref<WeaponPanelUI>>& WeaponPanelUis() const { return weaponPanelUis; }

    /// Raised after every redraw of all the cards.
    engine::Event<> OnWeaponPanelsUpdate;

private:
    void OnCreate() override;
    /// Has the save system read the files again, then redraws the cards.
    void OnEnable() override;

    std::vector<engine::Ref<WeaponPanelUI>> weaponPanelUis;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
};
