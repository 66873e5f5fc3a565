#pragma once

#include "engine/scene/component.h"

class BuffControllerSettings;
class GunController;
class WeaponStatsManager;

/// Pairs a weapon's stats with its weapon controller, so that a buff card for a weapon finds the stats to change.
/// The object must also carry the `WeaponStatsManager`.
class PlayerWeaponController final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void OnValidate() override;

    engine::Ref<::WeaponStatsManager> WeaponStatsManager() const { return weaponStatsManager; }
    engine::Ref<::GunController> GunController() const { return gunController; }

private:
    engine::Ref<::WeaponStatsManager> weaponStatsManager;
    /// The weapon's firing and reloading, which tells the weapon's type.
    engine::Ref<::GunController> gunController;
    /// The cards that belong with this weapon; carried for the designers, nothing reads it.
    engine::Ref<::BuffControllerSettings> buffControllerSettings;
};
