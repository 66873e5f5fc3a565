#pragma once

#include "battle/buffs/buff_cards_controller.h"
#include "battle/hud/battle_ui.h"
#include "engine/scene/component.h"
#include "screens/map/meta_ui.h"
#include "screens/settings/settings_ui.h"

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
    /// Shows the win screen, for the battle's win state.
    void ShowWinUI();
    /// Shows the lose screen, for the battle's lose state.
    void ShowLoseUI();
    /// Whether a kit end screen beneath the hub other than `besides` is open. Each such screen holds the battle paused
    /// while it is, so a screen that closes over the paused battle resumes it only when none is. A screen that is
    /// fading out holds nothing.
    bool HoldsBattle(const Varnel::UI::BaseUIBehaviour& besides) const;

    engine::Ref<::MetaUI> MetaUI() const { return metaUI; }
    engine::Ref<::BattleUI> BattleUI() const { return battleUI; }
    engine::Ref<BuffCardsController> BuffCardUI() const { return buffCardUI; }

private:
    engine::Ref<::MetaUI> metaUI;
    engine::Ref<::BattleUI> battleUI;
    engine::Ref<BuffCardsController> buffCardUI;
    engine::Ref<Varnel::UI::SettingsUI> settingsUI;
};
