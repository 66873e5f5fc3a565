/*
 * Draws one weapon's card from the saved record and raises that weapon's level.
 * `UpdateWeaponPanel` copies level, shards and unlock state from the record into the fields and
 * derives the stars, the shard bar, the badge and the card's visibility from them. `LevelUp`
 * changes those fields, writes them back and refreshes through the same method, so they must be
 * current before it is called. Clicks leave as an event that carries the card's config.
 */
#include "screens/shop/weapon_panel_ui.h"

#include "app/saves/i_save_load_system.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/container.h"
#include "engine/scene/transform.h"
#include "screens/menu_ui.h"
#include "screens/shop/currency_controller_ui.h"
#include "screens/shop/default_unlocked_weapons.h"
#include "screens/shop/star_controller_ui.h"
#include "screens/shop/upgrade_badge.h"
#include "screens/shop/upgrade_costs.h"
#include "screens/shop/weapon_info_config.h"

CONTENT_TYPE(WeaponPanelUI);

namespace {

/// Seconds of each half of the badge's pulse.
constexpr float PulseSeconds = 1;
/// The badge's scale at the top of its pulse.
constexpr float PulseScale = 1.2f;

}  // namespace

void WeaponPanelUI::Fields(engine::FieldList& fields) {
    fields.Optional("weaponPanelButton", weaponPanelButton);
    fields.Required("progresBar", progresBar);
    fields.Required("requaredShards", requaredShards);
    fields.Optional("weaponName", weaponName);
    fields.Optional("weaponIcon", weaponIcon);
    fields.Required("upgradeIndicator", upgradeIndicator);
    fields.Optional("weaponUpgradeConfig", weaponUpgradeConfig);
    fields.Required("starControllerUI", starControllerUI);
    fields.Required("defaultUnlockedWeapons", defaultUnlockedWeapons);
}

void WeaponPanelUI::Inject(engine::Container& container) {
    menuUI = container.Resolve<MenuUI>();
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void WeaponPanelUI::OnStart() {
    // A card may have no button, in which case it raises no click event.
    if (weaponPanelButton) weaponPanelButton->OnClick.Subscribe(this, &WeaponPanelUI::Click);
}

void WeaponPanelUI::Click() {
    OnWeaponPanelClick.Raise(weaponUpgradeConfig);
}

void WeaponPanelUI::UpdateWeaponPanel() {
    const Weapon weapon = weaponUpgradeConfig->WeaponType;
    SaveLoadSystem::ProgressData& progress = saveLoadSystem->Data()->Progress;
    if (::WeaponData* saved = nullptr; progress.GetWeaponData(weapon, saved)) {
        weaponLevel = saved->WeaponLevel;
        weaponShards = saved->ShardAmount;
        isUnlocked = saved->IsUnlocked;
    } else {
        // A weapon without a record starts at level 1 with no shards. Drawing it therefore also
        // writes to the save, not just to the screen.
        weaponLevel = 1;
        weaponShards = 0;
        if (defaultUnlockedWeapons->isUnlocked(weapon)) isUnlocked = true;
        progress.UpdateWeaponData(weapon, weaponLevel, weaponShards, isUnlocked);
        saveLoadSystem->SaveGame();
    }
    starControllerUI->SetStarsProgress(weaponLevel);
    // Kept in a field because `LevelUp` later subtracts this same number.
    requiredShards = UpgradeCosts::RequiredShards(*weaponUpgradeConfig, weaponLevel);
    requaredShards->SetText(engine::Format("{0}/{1}", weaponShards, requiredShards));
    // The curves ask for at least one shard; a bar of none would be shards / 0, which the fill clamps.
    progresBar->SetFillAmount(static_cast<float>(weaponShards) / static_cast<float>(requiredShards));
    // Both limits are inclusive: 12 shards of 12 are enough if the coins also reach the card
    // price.
    isCanUpgrade =
        Coins() >= UpgradeCosts::CardPrice(*weaponUpgradeConfig, weaponLevel) && weaponShards >= requiredShards;
    UpdateUpgradeIndicator(isCanUpgrade);
    GetObject().SetActive(isUnlocked);
}

// Checks neither coins nor shards itself; `StatUpgradeUI::BuyLevelUp` does so before calling.
void WeaponPanelUI::LevelUp(const std::function<void()>& save) {
    weaponLevel += 1;
    // `requiredShards` still holds the cost of the level being left, as it is recomputed only in
    // the refresh below. With 15 shards and 12 required, 3 remain.
    weaponShards -= requiredShards;
    saveLoadSystem->Data()->Progress.UpdateWeaponData(weaponUpgradeConfig->WeaponType, weaponLevel, weaponShards,
                                                      isUnlocked);
    // The record already holds the new level here, so a save made by the callback includes it.
    if (save) {
        save();
    } else {
        saveLoadSystem->SaveGame();
    }
    // The refresh gives the stars their new sprites before the newest one pops, and listeners are
    // told last, when the card is up to date.
    UpdateWeaponPanel();
    starControllerUI->PlayAnimation(weaponLevel);
    OnWeaponUpgrade.Raise();
}

// The config must not be null, since the refresh reads its weapon type at once.
void WeaponPanelUI::SetUpgradeConfig(engine::Ref<::WeaponUpgradeConfig> config) {
    weaponUpgradeConfig = config;
    UpdateWeaponPanel();
}

// Needs the config to be set beforehand. Name and icon are optional parts and are skipped when
// absent.
void WeaponPanelUI::SetView(const WeaponInfoConfig& config) {
    const Weapon weapon = weaponUpgradeConfig->WeaponType;
    if (weaponName) weaponName->SetText(config.GetWeaponName(weapon));
    if (weaponIcon) weaponIcon->SetSprite(config.GetWeaponSprite(weapon));
}

void WeaponPanelUI::UpdateUpgradeIndicator(bool value) {
    if (value) {
        ShowIndicator();
    } else {
        HideIndicator();
    }
}

void WeaponPanelUI::ShowIndicator() {
    sq.Kill();
    // The pop ends a second later, when the card may be gone, so the callback tests its reference
    // first.
    UpgradeBadge::PopIn(upgradeIndicator->GetObject(), [self = engine::Ref(this)] {
        if (self) self->Pulse();
    });
}

// Runs once the pop has brought the badge to scale 1. Each round goes from 1 to 1.2 and back in 2
// s, so restarting the loop causes no visible jump.
void WeaponPanelUI::Pulse() {
    engine::Transform& badge = upgradeIndicator->GetTransform();
    // Owned by the badge, so that the badge's next pop or shrink ends it.
    sq = engine::Tween::Sequence(badge)
             .Append(engine::Tween::Scale(badge, PulseScale, PulseSeconds))
             .Append(engine::Tween::Scale(badge, 1, PulseSeconds))
             .SetLoops(engine::EndlessLoops, engine::LoopType::Restart)
             .SetIgnorePauseAll();
}

void WeaponPanelUI::HideIndicator() {
    sq.Kill();
    // If the badge is still popping in, this ends the growth without completing it, so `Pulse`
    // does not start on a shrinking badge.
    UpgradeBadge::PopOut(upgradeIndicator->GetObject());
}

int WeaponPanelUI::Coins() const {
    const engine::Ref<CurrencyControllerUI> wallet = menuUI->CurrencyControllerUI();
    // No wallet counts as 0 coins, so a card with a price above 0 is then not upgradable.
    return wallet ? wallet->MainCurrency() : 0;
}
