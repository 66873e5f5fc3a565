#pragma once

#include "battle/level/battle_enums.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class WeaponInfoConfig;

/// One reload gauge of the HUD. The first weapon to reload in a level claims a free slot and keeps it until the
/// next level's reset; its gauge fills over each reload and stays full until the next one.
class WeaponRealoadPanelUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Frees the slot: no icon, an empty gauge.
    void SetDefaultParams();
    /// Claims a free slot for the weapon, and starts the gauge when the slot is that weapon's. False when the slot
    /// belongs to another weapon. A reload that comes while the gauge runs starts it again.
    bool StartReloadDuration(float reloadDuration, Weapon weaponType);

    Weapon WeaponType() const { return weaponType; }

private:
    void OnPhysicsStep() override;

    engine::Ref<engine::Image> reloadDurationUI;  ///< Filled from 0 to 1 over a reload.
    engine::Ref<engine::Image> weaponImage;
    engine::Ref<WeaponInfoConfig> weaponInfoConfig;  ///< The weapons' icons; without it a slot shows none.
    Weapon weaponType = Weapon::None;                ///< `None` while the slot is free.
    float reloadTime = 0;                            ///< Seconds into the current reload.
    float reloadDuration = 0;                        ///< Seconds the current reload lasts.
    bool isReloading = false;
};
