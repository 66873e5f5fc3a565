/*
 * Boots the game through the playtest driver, starts a battle and takes over its field. The
 * constructor stops the wave runner, adopts the enemies already spawned, places the weapons and
 * tops the field up to the wanted number. From then on the caller alternates `RunFrame` with
 * `ReplaceTheDead`, which drops dead enemies, spawns others through the game's own factory and
 * overwrites their stats. The runner stays in use after its routines stop, as the source of the
 * factory, spawn positions and facing.
 */
#include "bench/battle_bench.h"

#include <algorithm>

#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/wall.h"
#include "battle/stats/enemy_stats_manager.h"
#include "battle/unlocks/unlock_weapon_controller.h"
#include "battle/unlocks/weapon_spawn_controller.h"
#include "battle/waves/enemy_factory.h"
#include "battle/waves/enemy_progress_controller.h"
#include "battle/weapons/weapon_spawn_animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"

namespace bench {
namespace {

constexpr Weapon AllWeapons[] = {Weapon::Pistol, Weapon::Shotgun, Weapon::Minigun, Weapon::Flamethrower,
                                 Weapon::Mortar};
/// Every type and tier that the factory's table may hold, visited in turn so that the field holds a mix.
constexpr EnemyType Types[] = {EnemyType::Warrior, EnemyType::Warrior, EnemyType::Warrior, EnemyType::Explosive,
                               EnemyType::Boss};
// The tier moves on once all five entries of `Types` have been used, so the pairs repeat after 30
// turns.
constexpr EnemyTier Tiers[] = {EnemyTier::TYPE_1, EnemyTier::TYPE_2, EnemyTier::TYPE_3,
                               EnemyTier::TYPE_4, EnemyTier::TYPE_5, EnemyTier::TYPE_6};
/// Game seconds for the weapons' arrival animations to end.
constexpr float WeaponArrival = 4;
/// More than any battle's damage could take away.
constexpr float EndlessHealth = 1e30f;

}  // namespace

playtest::Options QuietOptions() {
    playtest::Options options;
    // A fixed seed, so that runs can be compared with each other.
    options.seed = 5;
    return options;
}

BattleBench::BattleBench(int enemies) : game(QuietOptions()), wanted(enemies) {
    game.Launch();
    engine::Log::SetEcho(false);
    game.Execute({0, "until", {"BattleButton", "30"}, "until BattleButton 30"});
    game.StartBattle();
    // The curtain lifts and the first wave begins; then the waves stop, and the bench keeps the field.
    game.RunFor(1);
    // Looked up only now, because the runner belongs to the battle that was just started.
    runner = engine::FindComponent<EnemyProgressController>();
    if (!runner) throw playtest::Failure("the battle has no wave runner");
    factory = runner->GetComponent<EnemyFactory>();
    runner->StopAllRoutines();
    // Enemies of the first wave count towards the wanted number, so fewer need to be spawned.
    for (const engine::Ref<EnemyController>& enemy : runner->SpawnedEnemies()) {
        if (enemy && !enemy->IsDead()) this->enemies.push_back(enemy);
    }
    PlaceAllWeapons();
    // Fills the field and makes the adopted enemies harmless before the weapons' arrival is played
    // out. The second call makes up for any lost meanwhile.
    ReplaceTheDead();
    game.RunFor(WeaponArrival);
    ReplaceTheDead();
}

void BattleBench::PlaceAllWeapons() {
    const auto unlocks = engine::FindComponent<UnlockWeaponController>();
    const auto places = engine::FindComponent<WeaponSpawnController>();
    if (!unlocks || !places) throw playtest::Failure("the battle has no weapon places");
    for (const Weapon weapon : AllWeapons) {
        unlocks->UnlockWeapon(weapon);
        const auto place = std::ranges::find(places->WeaponSpawnAnimations(), weapon, &WeaponSpawnAnimation::Weapon);
        // Tested before the iterator is dereferenced below.
        if (place == places->WeaponSpawnAnimations().end()) throw playtest::Failure("a weapon has no place");
        // A weapon that the battle began with is already in place and must not be spawned twice.
        if (!(*place)->IsSpawned()) places->SpawnWeapon(weapon);
    }
}

bool BattleBench::ReplaceTheDead() {
    const size_t before = enemies.size();
    // References may be null once their object is gone, so that is tested before anything is asked
    // of the enemy.
    std::erase_if(enemies, [](const engine::Ref<EnemyController>& enemy) {
        return !enemy || enemy->IsDead() || !enemy->GetObject().IsActive();
    });
    const size_t first = enemies.size();
    // The second half matters when the first wave brought more than wanted: with 50 wanted and 53
    // held, two deaths leave 51, so nothing is spawned but the call still reports a change.
    const bool replaced = static_cast<int>(first) < wanted || first < before;
    while (static_cast<int>(enemies.size()) < wanted) SpawnEnemy();
    // Their stats are set up again before their first frame, so the harm is taken away after it.
    if (enemies.size() > first) game.RunFrame();
    // Covers the whole list, not just the newcomers, and tests each reference again because the
    // frame just run may have removed an enemy.
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i]) MakeHarmless(*enemies[i]);
    }
    return replaced;
}

void BattleBench::SpawnEnemy() {
    // Not every type has every tier: the turn moves on to the next pair until one gives an enemy.
    for (int tries = 0; tries < 64; ++tries) {
        // Counts failed tries too, otherwise a pair that gives no enemy would be tried again for
        // ever.
        const auto turn = static_cast<size_t>(spawned++);
        const EnemyType type = Types[turn % std::size(Types)];
        // Turn 7, for example, gives type index 7 % 5 = 2, a Warrior, and tier index 7 / 5 = 1,
        // `TYPE_2`. The 64 tries go through all 30 pairs more than twice before giving up.
        const EnemyTier tier = Tiers[turn / std::size(Types) % std::size(Tiers)];
        const engine::Quat facing = engine::LookRotation(runner->GetTransform().Forward());
        const engine::Ref<EnemyController> enemy = factory->CreateEnemy(type, tier, SpawnPoint(), facing, {});
        if (!enemy) continue;
        if (enemies.empty()) {
            bodyRadius = enemy->SphereCollider()->Radius();
            agentRadius = enemy->Agent()->Radius();
        }
        enemies.push_back(enemy);
        return;
    }
    throw playtest::Failure("the enemy factory gives no enemy");
}

void BattleBench::MakeHarmless(EnemyController& enemy) {
    // A reference, so the writes below change the enemy's own current stats and not a copy.
    StatTable& stats = enemy.WeaponStats()->CurrentStats();
    stats.at(StatType::Health) = EndlessHealth;
    stats.at(StatType::Damage) = 0;
}

// May be lower than the wanted number between a death and the next `ReplaceTheDead`.
int BattleBench::LivingEnemies() const {
    return static_cast<int>(std::ranges::count_if(
        enemies, [](const engine::Ref<EnemyController>& enemy) { return enemy && !enemy->IsDead(); }));
}

// Falls back to the world's origin when there is no wall.
engine::Vec3 BattleBench::Goal() const {
    const engine::Ref<Wall> wall = engine::FindComponent<Wall>();
    return wall ? wall->GetTransform().Position() : engine::Vec3(0);
}

engine::Vec3 BattleBench::SpawnPoint() const {
    const engine::Vec3 point = runner->GetRandomSpawnPosition();
    // Only x and z are random; the height is the runner's own.
    return {point.x, runner->GetTransform().Position().y, point.z};
}

}  // namespace bench
