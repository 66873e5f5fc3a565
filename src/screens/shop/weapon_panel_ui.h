#pragma once

#include <functional>

#include "battle/stats/weapon_upgrade_config.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class DefaultUnlockedWeapons;
class MenuUI;
class StarControllerUI;
class WeaponInfoConfig;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

/// One weapon's card in the shop: its level in stars, its shards against those the next level takes, and a pulsing
/// badge while the wallet and the shards would pay for that level. A card is shown only for an unlocked weapon.
class WeaponPanelUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Reads the weapon's saved record and redraws the card. A weapon without a record gets one at level 1 with no
    /// shards, unlocked when it is one of the default weapons, and the record is saved.
    void UpdateWeaponPanel();
    /// Raises the weapon one level for the shards that its bar asks for and writes its record, which is then saved
    /// once: by `save` when it is given (a purchase passes the coin debit, so that coins and level reach the file in
    /// one write), else by the save system. Then the card redraws, pops its newest star and raises `OnWeaponUpgrade`.
    void LevelUp(const std::function<void()>& save = {});
    /// Takes the weapon of the card and redraws it.
    void SetUpgradeConfig(engine::Ref<::WeaponUpgradeConfig> config);
    /// The weapon's name and icon from the asset; none when it has no entry for the weapon.
    void SetView(const WeaponInfoConfig& config);
    void UpdateUpgradeIndicator(bool value);
    /// Pops the badge in, then pulses it until it is hidden.
    void ShowIndicator();
    void HideIndicator();

    engine::Ref<::WeaponUpgradeConfig> WeaponUpgradeConfig() const { return weaponUpgradeConfig; }
    int WeaponLevel() const { return weaponLevel; }
    int WeaponShards() const { return weaponShards; }
    int RequiredShards() const { return requiredShards; }
    bool IsUnlock() const { return isUnlocked; }
    bool IsCanUpgrade() const { return isCanUpgrade; }

    /// Raised by the card's button with its weapon.
    engine::Event<engine::Ref<::WeaponUpgradeConfig>> OnWeaponPanelClick;
    /// Raised after each level bought.
    engine::Event<> OnWeaponUpgrade;

private:
    void OnStart() override;
    void Click();
    void Pulse();
    /// The wallet's balance; none without a wallet.
    int Coins() const;

    engine::Ref<engine::Button> weaponPanelButton;  ///< Optional: the upgrade screen's own card has none.
    engine::Ref<engine::Image> progresBar;
    engine::Ref<engine::Text> requaredShards;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Image> upgradeIndicator;
    engine::Ref<::WeaponUpgradeConfig> weaponUpgradeConfig;
    engine::Ref<StarControllerUI> starControllerUI;
    engine::Ref<DefaultUnlockedWeapons> defaultUnlockedWeapons;
    engine::Ref<MenuUI> menuUI;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    engine::Tween sq;  ///< The badge's running pulse.
    int weaponLevel = 1;
    int weaponShards = 0;
    int requiredShards = 0;
    bool isUnlocked = false;
    bool isCanUpgrade = false;
};
