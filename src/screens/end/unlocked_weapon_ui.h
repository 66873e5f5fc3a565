#pragma once

#include "battle/level/battle_enums.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class WeaponInfoConfig;

/// A card with the icon of a weapon that has just been unlocked, hidden until it is shown. Content wires it to
/// whatever should show it.
class UnlockedWeaponUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Shows the card with the icon of the weapon's first entry in the weapon list; without an entry nothing changes.
    void ShowUnlockWeapon(Weapon weaponType);
    void HideUnlockWeapon();

private:
    void OnStart() override;

    engine::Ref<engine::Transform> card;
    engine::Ref<engine::Image> weaponImage;
    engine::Ref<WeaponInfoConfig> weaponInfoConfig;
};
