#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/kit/base_end_screen_ui.h"

class MenuUI;
class StatPanelUI;
class WeaponInfoConfig;
class WeaponPanelUI;
class WeaponUpgradeConfig;

/// The upgrade screen of one weapon: its card, its price in coins, one row for each stat that its levels raise, and the
/// buy button. The weapon list's cards open it.
///
/// The price is the coin curve at the weapon's level, without the remote multiplier that the cards judge with. Buying
/// is allowed up to level `maxWeaponLevel` inclusive, so the highest level reached is one more.
class StatUpgradeUI final : public Varnel::UI::BaseEndScreenUI {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    /// Wires the exit button to `Hide`, the upgrade button to `BuyLevelUp` and each list card to `OpenUpgradeUI`.
    void Init() override;
    /// Shows the screen for the weapon: its card, price, rows and whether it can be bought now. Rows of an earlier
    /// opening are replaced.
    void OpenUpgradeUI(engine::Ref<WeaponUpgradeConfig> config);
    /// Buys the next level when the coins, the shards and the level cap allow it at this moment, taking the coins and
    /// raising the level in one save; then shows the screen's state afresh in every case.
    void BuyLevelUp();
    /// Removes the rows, then fades out.
    void Hide() override;

    int UpgradeCost() const { return upgradeCost; }
    const std::vector<engine::Ref<StatPanelUI>>& StatPanels() const { return statPanels; }
    engine::Ref<engine::Button> UpgradeButton() const { return upgradeButton; }

private:
    /// The list card of the screen's weapon: the first whose weapon is the same.
    engine::Ref<WeaponPanelUI> ListCard() const;
    bool CanBuy(const WeaponPanelUI& card) const;
    void UpdateUpgradeCost();
    void UpdateUpgradeButton();
    void CreateStatPanels(const WeaponUpgradeConfig& config);
    void DestroyStatPanels();

    engine::Ref<engine::Transform> statsUpgradeContent;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<WeaponInfoConfig> weaponInfoConfig;
    engine::Ref<StatPanelUI> statPanelUIPrefab;
    engine::Ref<WeaponPanelUI> statUpgradeWeaponPanelUI;
    std::vector<engine::Ref<WeaponPanelUI>> weaponPanelUis;
    int maxWeaponLevel = 20;  ///< The highest level at which a level can still be bought.
    engine::Ref<MenuUI> menuUI;
    std::vector<engine::Ref<StatPanelUI>> statPanels;
    int upgradeCost = 0;  ///< Coins of the next level.
};
