/*
 * Runs the purchase screen for one weapon. A click on a list card passes its config to
 * `OpenUpgradeUI`, which loads it into the screen's own card, and the price and the rows are
 * derived from that card's level. The purchase itself goes through the matching list card, and the
 * screen's card then catches up from the saved record. Each refresh must therefore run in order:
 * card first, then price, then button.
 */
#include "screens/shop/stat_upgrade_ui.h"

#include <string>

#include "battle/stats/weapon_upgrade_config.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "screens/menu_ui.h"
#include "screens/shop/currency_controller_ui.h"
#include "screens/shop/stat_panel_ui.h"
#include "screens/shop/upgrade_costs.h"
#include "screens/shop/weapon_info_config.h"
#include "screens/shop/weapon_panel_ui.h"

CONTENT_TYPE(StatUpgradeUI);

void StatUpgradeUI::Fields(engine::FieldList& fields) {
    BaseEndScreenUI::Fields(fields);
    fields.Required("statsUpgradeContent", statsUpgradeContent);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("exitButton", exitButton);
    fields.Required("upgradeCostText", upgradeCostText);
    fields.Required("weaponInfoConfig", weaponInfoConfig);
    fields.Required("statPanelUIPrefab", statPanelUIPrefab);
    fields.Required("statUpgradeWeaponPanelUI", statUpgradeWeaponPanelUI);
    fields.Optional("weaponPanelUis", weaponPanelUis);
    fields.Optional("maxWeaponLevel", maxWeaponLevel, engine::AtLeast(1));
}

void StatUpgradeUI::Inject(engine::Container& container) {
    menuUI = container.Resolve<MenuUI>();
}

void StatUpgradeUI::Init() {
    BaseEndScreenUI::Init();
    exitButton->OnClick.Subscribe(this, &StatUpgradeUI::Hide);
    upgradeButton->OnClick.Subscribe(this, &StatUpgradeUI::BuyLevelUp);
    for (const engine::Ref<WeaponPanelUI>& card : weaponPanelUis) {
        card->OnWeaponPanelClick.Subscribe(this, &StatUpgradeUI::OpenUpgradeUI);
    }
}

void StatUpgradeUI::OpenUpgradeUI(engine::Ref<WeaponUpgradeConfig> config) {
    Show();
    // Comes before the price, the rows and the button, since all of them read the weapon or its
    // level from this card.
    statUpgradeWeaponPanelUI->SetUpgradeConfig(config);
    statUpgradeWeaponPanelUI->SetView(*weaponInfoConfig);
    UpdateUpgradeCost();
    DestroyStatPanels();
    CreateStatPanels(*config);
    UpdateUpgradeButton();
}

void StatUpgradeUI::BuyLevelUp() {
    const engine::Ref<WeaponPanelUI> card = ListCard();
    // Judged on the record as it is now, not as it was when the screen opened.
    if (card) card->UpdateWeaponPanel();
    statUpgradeWeaponPanelUI->UpdateWeaponPanel();
    UpdateUpgradeCost();
    // The price was refreshed just above because `CanBuy` compares the coins with the stored
    // `upgradeCost`. Without a matching list card nothing is bought.
    if (card && CanBuy(*card)) {
        const engine::Ref<CurrencyControllerUI> wallet = menuUI->CurrencyControllerUI();
        const int price = upgradeCost;
        // `LevelUp` writes the new level and shards into the record and then runs this callback in
        // place of its own save, so the save made when the coins are taken covers both changes.
        card->LevelUp([wallet, price] { wallet->TryRemoveMainCurrency(price); });
        // The level was raised on the list card, so the screen's card has to read it back from the
        // record before the rows and the next price are built from it.
        statUpgradeWeaponPanelUI->UpdateWeaponPanel();
    }
    DestroyStatPanels();
    CreateStatPanels(*statUpgradeWeaponPanelUI->WeaponUpgradeConfig());
    UpdateUpgradeCost();
    UpdateUpgradeButton();
}

void StatUpgradeUI::Hide() {
    DestroyStatPanels();
    BaseEndScreenUI::Hide();
}

engine::Ref<WeaponPanelUI> StatUpgradeUI::ListCard() const {
    const Weapon weapon = statUpgradeWeaponPanelUI->WeaponUpgradeConfig()->WeaponType;
    for (const engine::Ref<WeaponPanelUI>& card : weaponPanelUis) {
        // Compares weapon types rather than config objects, and passes over cards that have no
        // config.
        if (card->WeaponUpgradeConfig() && card->WeaponUpgradeConfig()->WeaponType == weapon) return card;
    }
    return {};
}

// Level and shards come from the list card, but the price is the screen's own. A missing wallet
// counts as unable to buy.
bool StatUpgradeUI::CanBuy(const WeaponPanelUI& card) const {
    const engine::Ref<CurrencyControllerUI> wallet = menuUI->CurrencyControllerUI();
    return wallet && wallet->MainCurrency() >= upgradeCost && card.WeaponShards() >= card.RequiredShards() &&
           card.WeaponLevel() <= maxWeaponLevel;
}

void StatUpgradeUI::UpdateUpgradeCost() {
    // Uses the level held by the screen's card, so that card must have been updated first, or the
    // price would be that of the earlier level.
    upgradeCost = UpgradeCosts::ScreenPrice(*statUpgradeWeaponPanelUI->WeaponUpgradeConfig(),
                                            statUpgradeWeaponPanelUI->WeaponLevel());
    upgradeCostText->SetText(std::to_string(upgradeCost));
}

void StatUpgradeUI::UpdateUpgradeButton() {
    const engine::Ref<WeaponPanelUI> card = ListCard();
    upgradeButton->SetInteractable(card && CanBuy(*card));
}

void StatUpgradeUI::CreateStatPanels(const WeaponUpgradeConfig& config) {
    const auto level = static_cast<float>(statUpgradeWeaponPanelUI->WeaponLevel());
    for (const WeaponUpgradeConfig::StatUpgrades& stat : config.StatsUprades) {
        const engine::Ref<StatPanelUI> row = engine::Instantiate(statPanelUIPrefab, {.parent = statsUpgradeContent});
        row->GetTransform().SetLocalPosition(engine::Vec3(0));
        row->GetTransform().SetLocalRotation(engine::NoRotation);
        // Both values come from one curve: at level 3 the row gets the values at 3 and 4 and works
        // out the gain itself.
        row->SetStatPanel(stat.StatName, stat.statUpgrades.Evaluate(level), stat.statUpgrades.Evaluate(level + 1));
        statPanels.push_back(row);
    }
}

void StatUpgradeUI::DestroyStatPanels() {
    for (const engine::Ref<StatPanelUI>& row : statPanels) {
        // A row may already be gone, so each is tested. The list is emptied afterwards, which
        // makes a second call harmless, as when `Hide` is followed by `OpenUpgradeUI`.
        if (row) row->GetObject().Destroy();
    }
    statPanels.clear();
}
