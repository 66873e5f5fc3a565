#include "battle/waves/enemy_progress_controller.h"

#include "app/saves/i_save_load_system.h"
#include "app/scenes/scene_fader_controller.h"
#include "battle/level/data_transfer.h"
#include "battle/pause/pause_controller.h"
#include "engine/content/content_types.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "publisher_sdk/facade/analytics_helper.h"
#include "screens/menu_ui.h"

CONTENT_TYPE(EnemyProgressController);

namespace {

constexpr int MapScene = 1;

}  // namespace

void EnemyProgressController::Inject(engine::Container& container) {
    menuUI = container.Resolve<MenuUI>();
    sceneFaderController = container.Resolve<Varnel::SceneFader::SceneFaderController>();
    pauseController = container.Resolve<PauseController>();
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
}

void EnemyProgressController::OnStart() {
    saveLoadSystem->Initialize();
    SetNewLevel();
}

void EnemyProgressController::SetNewLevel() {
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
}
