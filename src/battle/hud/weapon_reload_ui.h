#pragma once

#include <vector>

#include "battle/hud/weapon_reaload_panel_ui.h"
#include "engine/scene/component.h"

/// The HUD's row of reload gauges, handed out to weapons in the order in which they first reload.
class WeaponReloadUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Frees every slot, for a new level.
    void SetDefaultParams();
    /// Shows the reload on the weapon's slot, or on the first free one. With every slot taken by other weapons
    /// nothing is shown.
    void StartReload(float duration, Weapon weapon);

private:
    std::vector<engine::Ref<WeaponRealoadPanelUI>> weaponRealoadPanelUis;  ///< In the order they are handed out.
};
