#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/map/level_controller_ui.h"

class WeaponUpgradeControllerUI;

/// The map screens on the persistent UI: the mission caption, the previous and next strip, and the battle, missions
/// and upgrades buttons. The map scene reaches it through the screen hub. The upgrades button opens the shop's weapon
/// list and the missions button closes it.
class MetaUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    engine::Ref<::LevelControllerUI> LevelControllerUI() const { return levelControllerUI; }

    /// Shows the map screens and redraws the shop's weapon cards.
    void Show();
    void Hide();
    /// Closes the weapon list.
    void ShowMissions();
    /// Redraws the weapon cards and opens the list, unless it is open already.
    void ShowUpgrades();
    /// "Mission {0}" with the number given.
    void SetMissionText(int level);

    /// Raised by the battle button.
    engine::Event<> OnBattlePress;

private:
    void OnStart() override;
    void BattlePress();
    void UpdateWeaponPanels();

    engine::Ref<engine::Button> battleButton;
    engine::Ref<::LevelControllerUI> levelControllerUI;
    engine::Ref<WeaponUpgradeControllerUI> weaponUpgradeControllerUI;  ///< Optional: map screens without the shop.
    engine::Ref<engine::Text> missionText;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Button> missionButton;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Transform> weaponUpgradeGroup;  ///< The list's content, on while the list is open.
};
