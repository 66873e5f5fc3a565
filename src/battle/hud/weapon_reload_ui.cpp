/*
 * Offers each reload to the gauges in list order until one accepts it.
 */
#include "battle/hud/weapon_reload_ui.h"

#include "engine/content/fields.h"

void WeaponReloadUI::Fields(engine::FieldList& fields) {
    fields.Required("weaponRealoadPanelUis", weaponRealoadPanelUis);
}

void WeaponReloadUI::SetDefaultParams() {
    for (const engine::Ref<WeaponRealoadPanelUI>& panel : weaponRealoadPanelUis) panel->SetDefaultParams();
}

void WeaponReloadUI::StartReload(float duration, Weapon weapon) {
    for (const engine::Ref<WeaponRealoadPanelUI>& panel : weaponRealoadPanelUis) {
        // After a reset, slots are claimed from the front, so a weapon's own slot comes before any
        // free one.
        if (panel->StartReloadDuration(duration, weapon)) return;
    }
}

CONTENT_TYPE(WeaponReloadUI);
