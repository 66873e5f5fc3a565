// The balance texts of the remote configuration: the same text as the enemy table and as the weapon table, looked
// up for every enemy type and tier and every weapon. Whatever a row holds, the multipliers it gives are finite and
// not negative.

#include <cmath>
#include <initializer_list>

#include "battle/stats/corvask_config_helper.h"
#include "fuzz_launch.h"
#include "publisher_sdk/core/corvask_manager.h"

namespace {

void RequireUsable(std::initializer_list<float> multipliers) {
    for (const float multiplier : multipliers) {
        Require(std::isfinite(multiplier) && multiplier >= 0, "a multiplier is finite and not negative");
    }
}

void LookUpEnemies() {
    for (int type = 0; type <= static_cast<int>(EnemyType::Boss); ++type) {
        for (int tier = 0; tier <= static_cast<int>(EnemyTier::None); ++tier) {
            const auto row =
                CorvaskConfigHelper::GetEnemyMultiplierData(static_cast<EnemyType>(type), static_cast<EnemyTier>(tier));
            if (row) RequireUsable({row->HealthMultiplier, row->DamageMultiplier, row->XpMultiplier});
        }
    }
}

void LookUpWeapons() {
    for (int weapon = 0; weapon <= static_cast<int>(Weapon::None); ++weapon) {
        const auto row = CorvaskConfigHelper::GetWeaponMultiplierData(static_cast<Weapon>(weapon));
        if (row) {
            RequireUsable({row->DamageMultiplier, row->ReloadSpeedMultiplier, row->ShootRateMultiplier,
                           row->AmmoMultiplier, row->RequiredShardForLevelMultiplier,
                           row->RequiredCurrencyForLevelMultiplier});
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzLaunch launch;
    launch.Start();
    RemoteGameConfig& config = CorvaskSpace::CorvaskManager::Statics().remoteConfig;
    config.EnemyStatsMultipliers = InputText(data, size);
    config.WeaponStatsMultiplier = config.EnemyStatsMultipliers;
    LookUpEnemies();
    LookUpWeapons();
    return 0;
}
