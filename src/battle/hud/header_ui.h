#pragma once

#include "battle/hud/weapon_reload_ui.h"
#include "battle/xp/xp_controller.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

/// The top of the battle HUD: the level and wave captions, the reload gauges and the experience bar.
class HeaderUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// "Level {0}" with the 0-based index plus one.
    void SetLevel(int level);
    /// "Wave {0}" with the 0-based index plus one.
    void SetWave(int wave);

    engine::Ref<::WeaponReloadUI> WeaponReloadUI() const { return weaponReloadUI; }
    engine::Ref<::XpController> XpController() const { return xpController; }

private:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> waveText;
    engine::Ref<::WeaponReloadUI> weaponReloadUI;
    engine::Ref<::XpController> xpController;
};
