/*
 * Loads the references that tie a weapon's stats to its gun controller and cards, and validates
 * its object.
 */
#include "battle/stats/player_weapon_controller.h"

#include "battle/buffs/buff_controller_settings.h"
#include "battle/stats/weapon_stats_manager.h"
#include "battle/weapons/gun_controller.h"
#include "engine/content/fields.h"

CONTENT_TYPE(PlayerWeaponController);

void PlayerWeaponController::Fields(engine::FieldList& fields) {
    fields.Required("weaponStatsManager", weaponStatsManager);
    // When content leaves this out, GunController() returns an empty reference.
    fields.Optional("gunController", gunController);
    fields.Optional("buffControllerSettings", buffControllerSettings);
}

void PlayerWeaponController::OnValidate() {
    (void)RequireComponent<::WeaponStatsManager>();
}
