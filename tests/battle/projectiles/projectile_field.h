#pragma once

#include <array>
#include <string>

#include "battle/enemies/battle_field.h"
#include "battle/projectiles/path_bullet.h"
#include "battle/stats/enemy_stats_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "helpers/pooling/pool_service.h"

/// The battle field with shots fired from the pools as the weapons fire them, and enemies that stand still.
class ProjectileField : public BattleField {
protected:
    /// The shipped template "templates/projectiles/<kind>.json", or a template of its own in JSON.
    template <class T>
    engine::Ref<T> Prefab(const std::string& kindOrJson) {
        const engine::Ref<engine::Object> prefab =
            kindOrJson.starts_with('{')
                ? Template(kindOrJson)
                : engine::Content::LoadTemplate("templates/projectiles/" + kindOrJson + ".json");
        return prefab->RequireComponent<T>();
    }

    /// A copy from its pool at that point, reset, aimed and armed, then initialised.
    template <class T>
    engine::Ref<T> Fire(engine::Ref<T> prefab, engine::Vec3 at, engine::Vec3 direction, float damage) {
        const engine::Ref<T> shot = Take(prefab, at);
        shot->ResetRigidbody();
        shot->SetFlyDirection(direction);
        shot->damage = damage;
        shot->Initialize();
        return shot;
    }

    /// A path kind's copy, sent from that point through the two points along a curve.
    template <class T>
    engine::Ref<T> FirePath(engine::Ref<T> prefab, engine::Vec3 at, std::array<engine::Vec3, 2> points, float damage) {
        const engine::Ref<T> shot = Take(prefab, at);
        shot->ResetRigidbody();
        shot->damage = damage;
        shot->DoPath(points, engine::PathType::CatmullRom);
        shot->Initialize();
        return shot;
    }

    /// A warrior that stands where it is put, with that much health.
    engine::Ref<EnemyController> Target(engine::Vec3 at, float health = 1000) {
        const engine::Ref<EnemyController> enemy = SpawnEnemy("warrior", at);
        RunFrames(1);
        enemy->Agent()->SetStopped(true);
        enemy->WeaponStats()->CurrentStats().at(StatType::Health) = health;
        return enemy;
    }

    static float Health(const engine::Ref<EnemyController>& enemy) {
        return enemy->WeaponStats()->CurrentStats().at(StatType::Health);
    }

    static engine::Vec3 Velocity(const engine::Ref<Projectile>& shot) {
        return shot->RequireComponent<engine::RigidBody>()->Velocity();
    }

    /// Handed back: stored in its pool, inactive.
    static bool Pooled(const engine::Ref<Projectile>& shot) {
        return shot->IsDespawned() && !shot->GetObject().IsActive();
    }

private:
    template <class T>
    engine::Ref<T> Take(engine::Ref<T> prefab, engine::Vec3 at) {
        Pooling::IPoolService& pools = *engine::FindComponent<Pooling::PoolService>();
        const engine::Ref<T> shot = pools.Spawn(prefab, at, engine::NoRotation);
        EXPECT_TRUE(shot);
        return shot;
    }
};
