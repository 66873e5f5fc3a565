#pragma once

#include "battle/weapons/weapon_spawn_animation.h"

/// A drone's place: the drone waits inactive and is switched on when its weapon arrives.
class SpawnDroneAnimation final : public WeaponSpawnAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    /// Activates the drone, again too if it was active already.
    void StartAnimation() override;

private:
    engine::Ref<engine::Transform> drone;
};
