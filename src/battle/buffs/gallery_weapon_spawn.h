#pragma once

#include "battle/weapons/weapon_spawn_animation.h"

/// A weapon's place in the gallery, with no weapon to bring in: its animation only marks it spawned, at once.
class GalleryWeaponSpawn final : public WeaponSpawnAnimation {
public:
    void Fields(engine::FieldList& fields) override;
    void StartAnimation() override { isSpawned = true; }

private:
    void OnCreate() override;

    bool spawnedOnCreate = false;  ///< Stands on the wall from the start, as the pistol does in a battle.
};
