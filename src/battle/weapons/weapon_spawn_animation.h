#pragma once

#include "battle/level/battle_enums.h"
#include "engine/scene/component.h"

/// A weapon's place on the wall. The weapon stands ready in the scene, hidden or lowered, and the animation brings it
/// in; from then on it counts as spawned, which is what lets its cards into the deals.
class WeaponSpawnAnimation : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    ::Weapon Weapon() const { return weapon; }
    bool IsSpawned() const { return isSpawned; }
    virtual void StartAnimation() = 0;

protected:
    ::Weapon weapon = ::Weapon::None;
    bool isSpawned = false;
};
