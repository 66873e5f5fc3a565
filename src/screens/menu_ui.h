#pragma once

#include "battle/buffs/buff_cards_controller.h"
#include "battle/hud/battle_ui.h"
#include "engine/scene/component.h"
#include "screens/end/lose_ui.h"
#include "screens/end/win_ui.h"
#include "screens/map/meta_ui.h"
#include "screens/settings/settings_ui.h"
#include "screens/shop/currency_controller_ui.h"
#include "screens/shop/weapon_upgrade_controller_ui.h"
#include "screens/widgets/coins_ui.h"
#include "screens/widgets/level_ui.h"

/// The hub of the screens that outlive the scenes, on the persistent UI. Scene objects reach those screens through it
/// alone, by injection.
///
/// It holds one reference to each such screen, in this order: the win screen, the lose screen, the level caption,
/// the coin counter, the map menu, the battle HUD, the coin wallet, the buff-card screen, the weapon list and the
/// settings corner menu. Each is listed in `Fields`, with its read-only getter here, as its screen joins the game;
/// the level caption, the coin counter and the settings menu have no getter. Which variant of the win and lose
/// screens the hub shows is chosen by the reference that content sets.
class MenuUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Initialises the settings corner menu, which has no start hook of its own. The boot calls it once.
    void Initialize();
    /// Shows the win screen, for the battle's win state; a hub without one does nothing.
    void ShowWinUI();
    /// Shows the lose screen, for the battle's lose state; a hub without one does nothing.
    void ShowLoseUI();
    /// Whether an end screen of the kit beneath the hub other than `besides` is open: the win and lose screens and the
    /// buff-card screen, which each hold the battle paused while they are. A screen that closes over the paused
    /// battle resumes it only when none is, so that a revive under the cards, or cards taken under an end screen,
    /// leave the battle paused. A screen that is fading out holds nothing.
    bool HoldsBattle(const Varnel::UI::BaseUIBehaviour& besides) const;
    /// Hides the battle's screens at once: the HUD, the end screens and the buff-card screen. The map calls it when
    /// it starts, however it was reached.
    void HideBattleScreens();

    /// The coin wallet; none on a hub without the shop.
    engine::Ref<::CurrencyControllerUI> CurrencyControllerUI() const { return currencyControllerUI; }
    engine::Ref<Varnel::UI::WinUI> WinUI() const { return winUI; }
    engine::Ref<Varnel::UI::LoseUI> LoseUI() const { return loseUI; }
    engine::Ref<::MetaUI> MetaUI() const { return metaUI; }
    engine::Ref<::BattleUI> BattleUI() const { return battleUI; }
    engine::Ref<BuffCardsController> BuffCardUI() const { return buffCardUI; }
    /// The shop's weapon list; none on a hub without the shop.
    engine::Ref<::WeaponUpgradeControllerUI> WeaponUpgradeControllerUI() const { return weaponUpgradeControllerUI; }

private:
    engine::Ref<Varnel::UI::WinUI> winUI;
    engine::Ref<Varnel::UI::LoseUI> loseUI;
    engine::Ref<Varnel::UI::LevelUI> levelUI;
    engine::Ref<Varnel::UI::CoinsUI> coinsUI;
    engine::Ref<::MetaUI> metaUI;
    engine::Ref<::BattleUI> battleUI;
    engine::Ref<::CurrencyControllerUI> currencyControllerUI;
    engine::Ref<BuffCardsController> buffCardUI;
    engine::Ref<::WeaponUpgradeControllerUI> weaponUpgradeControllerUI;
    engine::Ref<Varnel::UI::SettingsUI> settingsUI;
};
