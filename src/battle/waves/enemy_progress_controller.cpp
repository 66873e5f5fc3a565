/*
 * Takes the mission that the map handed over, resets the HUD for it and runs it as coroutines: one
 * steps through the waves by the clock and starts another for each wave, which works through that
 * wave's stages. A spawn try draws its point and tier afresh and may place nothing, in which case
 * the stage tries again later. Placed enemies report their death back here, where the list of
 * living ones and the count of started waves decide the win. SetNewLevel has to store the level
 * before the routines start, since they read it throughout.
 */
#include "battle/waves/enemy_progress_controller.h"

#include "app/saves/i_save_load_system.h"
#include "app/scenes/scene_fader_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/level/data_transfer.h"
#include "battle/pause/pause_controller.h"
#include "battle/waves/enemy_factory.h"
#include "battle/waves/enemy_spawn_area.h"
#include "engine/content/content_types.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/container.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "helpers/extensions/extensions.h"
#include "publisher_sdk/facade/analytics_helper.h"
#include "screens/menu_ui.h"

CONTENT_TYPE(EnemyProgressController);

namespace {

constexpr int MapScene = 1;
constexpr float PauseStep = 0.5f;  ///< Seconds between two looks at the pause flag.

}  // namespace

void EnemyProgressController::Fields(engine::FieldList& fields) {
    fields.Required("enemyLayer", enemyLayer);
    fields.Optional("spawnAreas", spawnAreas);
}

void EnemyProgressController::Inject(engine::Container& container) {
    diContainer = container.Resolve<engine::Container>();
    menuUI = container.Resolve<MenuUI>();
    sceneFaderController = container.Resolve<Varnel::SceneFader::SceneFaderController>();
    pauseController = container.Resolve<PauseController>();
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void EnemyProgressController::OnCreate() {
    // A runner that never spawns, as in tests of the level start alone, may go without one.
    enemyFactory = GetComponent<EnemyFactory>();
}

void EnemyProgressController::OnStart() {
    saveLoadSystem->Initialize();
    SetNewLevel();
}

void EnemyProgressController::SetNewLevel() {
    // Ends the wave and spawn routines of an earlier run, which would otherwise go on placing
    // enemies by indices into the level replaced below.
    StopAllRoutines();
    sceneFaderController->Hide();
    currentWave = 0;
    const engine::Ref<DataTransfer> transfer = DataTransfer::Instance();
    if (!transfer || !transfer->LevelDataTransfer().SelectedLevel()) {
        // Nothing to play, as when a save points straight at the battle: the map is where a mission is chosen.
        engine::Log::Warning("The battle started with no mission chosen; back to the map");
        engine::Scenes::Load(MapScene);
        return;
    }
    levelConfig = transfer->LevelDataTransfer().SelectedLevel();
    currentLevel = transfer->LevelDataTransfer().Level();
    HeaderUI& header = *menuUI->BattleUI()->HeaderUI();
    header.SetLevel(currentLevel);
    header.SetWave(currentWave);
    header.WeaponReloadUI()->SetDefaultParams();
    header.XpController()->SerDefaultParams();
    AnalyticsHelper::StartLevel(currentLevel + 1);
    StartRoutine(WaveRoutine());
}

engine::Routine EnemyProgressController::WaveRoutine() {
    levelCompleted = false;
    // GetRandomSpawnPosition indexes the list without a check, so no spawner may start while it is
    // empty.
    if (spawnAreas.empty()) {
        engine::Log::Error("Zero spawn areas");
        co_return;
    }
    const int waves = static_cast<int>(levelConfig->Waves.size());
    while (currentWave < waves) {
        while (pauseController->IsPause()) co_await engine::Seconds(PauseStep);
        menuUI->BattleUI()->HeaderUI()->SetWave(currentWave);
        // The spawner's first attempt comes before the wave counts as started, so a level whose last wave begins
        // with an enemy cannot be won in between.
        StartRoutine(SpawnRoutine(currentWave));
        // Read before the increment, while the index still names this wave. The wait depends on
        // time alone, not on kills: with durations of 10 and 20 and no pause, the second wave
        // starts after 10 seconds even if the first still has enemies alive, and the level can be
        // won from then on.
        const float duration = levelConfig->Waves[static_cast<size_t>(currentWave)].WaveDurationInSeconds;
        ++currentWave;
        co_await engine::Seconds(duration);
    }
}

// Takes the index as a parameter because currentWave moves on while this runs, and a slow wave can
// still be spawning when the next one starts. The reference to the wave is held across waits; that
// works because levelConfig changes only in SetNewLevel, after the routines are stopped.
engine::Routine EnemyProgressController::SpawnRoutine(int waveIndex) {
    const LevelConfig::Wave& wave = levelConfig->Waves.at(static_cast<size_t>(waveIndex));
    for (int stage = 0; stage < static_cast<int>(wave.TypeSettings.size()); ++stage) {
        while (pauseController->IsPause()) co_await engine::Seconds(PauseStep);
        int remaining = wave.TypeSettings[static_cast<size_t>(stage)].EnemyAmount;
        // A stage with no usable tier has to be skipped here: each of its tries would fail, the
        // count would never fall and the loop below would not end.
        if (remaining <= 0 || !CanSpawnStage(waveIndex, stage)) continue;
        while (remaining > 0) {
            if (pauseController->IsPause()) {
                co_await engine::Seconds(PauseStep);
                continue;
            }
            // A failed try keeps the count but still costs an interval. For 3 enemies at a rate of
            // 2 seconds with one failure, the tries come at 0, 2, 4 and 6 seconds. The wait also
            // follows the last enemy, so the next stage begins an interval later.
            if (TrySpawnEnemy(waveIndex, stage)) --remaining;
            co_await engine::Seconds(wave.enemySpawnRateInSeconds);
        }
    }
}

bool EnemyProgressController::CanSpawnStage(int waveIndex, int waveStageIndex) const {
    const LevelConfig::EnemySettings& settings =
        levelConfig->Waves.at(static_cast<size_t>(waveIndex)).TypeSettings.at(static_cast<size_t>(waveStageIndex));
    // One placeable tier is enough, since rolls of the others merely fail and are tried again. The
    // loop still goes through the whole list, so that each unusable tier gets its own warning.
    bool usable = false;
    for (const LevelConfig::TierSettings& tier : settings.tierSettings) {
        if (tier.AmountInPercetage <= 0) continue;
        const engine::Ref<EnemyController> prefab = enemyFactory->GetEnemyPrefab({settings.EnemyType, tier.EnemyTier});
        if (prefab && prefab->SphereCollider()) {
            usable = true;
        } else {
            engine::Log::Warning("Wave {}, stage {}: no {} {} to place, so those rolls place nothing", waveIndex + 1,
                                 waveStageIndex + 1, engine::EnumName(settings.EnemyType),
                                 engine::EnumName(tier.EnemyTier));
        }
    }
    if (!usable) {
        engine::Log::Error("Wave {}, stage {}: no {} template with a body for any of its tiers; the stage is skipped",
                           waveIndex + 1, waveStageIndex + 1, engine::EnumName(settings.EnemyType));
    }
    return usable;
}

bool EnemyProgressController::TrySpawnEnemy(int waveIndex, int waveStageIndex) {
    const engine::Vec3 point = GetRandomSpawnPosition();
    const engine::Vec3 testPoint = Extensions::AddY(point, 1);
    const EnemyInfo info = GetEnemyFromWave(waveIndex, waveStageIndex);
    const engine::Ref<EnemyController> prefab = enemyFactory->GetEnemyPrefab(info);
    // A roll that found no share, or a tier the table lacks, is a try that places nothing.
    if (!prefab || !prefab->SphereCollider()) return false;
    // The test uses the template's own radius, so a larger enemy needs more free room. Nothing has
    // been created yet at this stage, and a taken point costs only the try.
    if (!engine::Physics::OverlapSphere(testPoint, prefab->SphereCollider()->Radius(), enemyLayer).empty())
        return false;
    const engine::Transform& own = GetTransform();
    // Only x and z come from the drawn point; the height and the facing are those of this object,
    // whichever area was drawn.
    const engine::Ref<EnemyController> enemy =
        engine::Instantiate(prefab, {.position = engine::Vec3(point.x, own.Position().y, point.z),
                                     .rotation = engine::LookRotation(own.Forward()),
                                     .container = diContainer});
    // The subscription and the list entry belong together: the entry holds back the win while the
    // enemy lives, and the death handler is what removes both.
    enemy->OnEnemyDead.Subscribe(this, &EnemyProgressController::OnEnemyDead);
    spawnedEnemies.push_back(enemy);
    return true;
}

engine::Vec3 EnemyProgressController::GetRandomSpawnPosition() const {
    // The draw ignores the areas' sizes, so a small area is as likely as a large one.
    const int area = engine::Random().Range(0, static_cast<int>(spawnAreas.size()));
    return spawnAreas[static_cast<size_t>(area)]->GetRandomSpawnPosition();
}

EnemyInfo EnemyProgressController::GetEnemyFromWave(int waveIndex, int waveStageIndex) const {
    const LevelConfig::EnemySettings& settings =
        levelConfig->Waves.at(static_cast<size_t>(waveIndex)).TypeSettings.at(static_cast<size_t>(waveStageIndex));
    EnemyInfo info{.enemyType = settings.EnemyType};
    return GetEnemyTier(settings, info);
}

EnemyInfo& EnemyProgressController::GetEnemyTier(const LevelConfig::EnemySettings& settings, EnemyInfo& info) const {
    // Walks the running sum of the shares. With shares 0.5 and 0.3, a roll of 0.6 passes 0.5 and
    // stops at 0.8, taking the second tier; a roll of 0.9 is above both and ends as None.
    const float roll = engine::Random().Value();
    float sum = 0;
    for (const LevelConfig::TierSettings& tier : settings.tierSettings) {
        sum += tier.AmountInPercetage;
        if (roll <= sum) {
            info.enemyTier = tier.EnemyTier;
            return info;
        }
    }
    info.enemyTier = EnemyTier::None;
    return info;
}

void EnemyProgressController::OnEnemyDead(engine::Ref<EnemyController> enemy) {
    enemy->OnEnemyDead.Unsubscribe(*this);
    // Has to come before the emptiness test, or the last enemy would still count itself as alive.
    std::erase(spawnedEnemies, enemy);
    if (!spawnedEnemies.empty() || currentWave != static_cast<int>(levelConfig->Waves.size())) return;
    if (levelCompleted) return;
    levelCompleted = true;
    // Raised before the event, so a listener that asks Level() sees the same number as the one it
    // is passed: after winning index 4, both are 5.
    ++currentLevel;
    OnLevelComplete.Raise(enemy, levelConfig, currentLevel);
}
