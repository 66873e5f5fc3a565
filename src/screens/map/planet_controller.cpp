/*
 * Steps through the unlocked missions, turns the planet to the region of the one shown and starts
 * its battle. The save's count of completed missions drives the unlocking, the region fills and
 * the mission shown first. A start goes through the fader's callback, which stores the choice in
 * the data transfer before the battle scene loads. After a win, the completed region fills before
 * the planet turns to the next mission.
 */
#include "screens/map/planet_controller.h"

#include <cmath>
#include <stdexcept>

#include "app/saves/i_save_load_system.h"
#include "app/scenes/scene_fader_controller.h"
#include "battle/level/data_transfer.h"
#include "battle/pause/pause_controller.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "screens/map/meta_ui.h"
#include "screens/menu_ui.h"

namespace {

constexpr int BattleScene = 2;
constexpr float TurnSeconds = 0.3f;

}  // namespace

void PlanetController::Fields(engine::FieldList& fields) {
    fields.Required("planetTransform", planetTransform);
    fields.Required("regions", regions);
}

void PlanetController::OnValidate() {
    // The region index is a remainder by the number of regions, which must not be zero.
    if (regions.empty()) throw std::invalid_argument("the planet needs at least one region");
}

void PlanetController::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
    menuUI = container.Resolve<MenuUI>();
    sceneFaderController = container.Resolve<Varnel::SceneFader::SceneFaderController>();
    pauseController = container.Resolve<PauseController>();
}

void PlanetController::OnStart() {
    // Must come before the first read of the save's progress below.
    saveLoadSystem->Initialize();
    // However the map was reached, its screens show and those of the battle do not.
    menuUI->HideBattleScreens();
    MetaUI& metaUI = *menuUI->MetaUI();
    metaUI.Show();
    // The count of completed missions is also the 0-based index of the next one: with 3 completed,
    // mission 3 is shown as "Mission 4".
    currentLevel = CompleteLevels();
    metaUI.SetMissionText(currentLevel + 1);
    UpdateRegionComplete();

    const engine::Ref<DataTransfer> transfer = DataTransfer::Instance();
    // Reading the flag also clears it, so one win plays the fill once.
    const bool won = transfer && transfer->LevelDataTransfer().GetAndResetCompleteLevel();
    // A win flag without a completed mission has no region to fill.
    if (won && CompleteLevels() > 0) {
        // The mission just won is the last completed one, hence the minus 1.
        RegionCompleteAnimation(CompleteLevels() - 1);
    } else {
        FocusOnRegion(currentLevel);
    }

    for (const engine::Ref<RegionController>& region : regions) {
        maxLevelAmount += static_cast<int>(region->Levels().size());
    }
    metaUI.LevelControllerUI()->OnNextLevel.Subscribe(this, &PlanetController::NextLevel);
    metaUI.LevelControllerUI()->OnPreviousLevel.Subscribe(this, &PlanetController::PreviousLevel);
    metaUI.OnBattlePress.Subscribe(this, &PlanetController::StartLevel);
}

void PlanetController::OnDestroy() {
    if (!menuUI) return;
    const engine::Ref<MetaUI> metaUI = menuUI->MetaUI();
    if (!metaUI) return;
    // These events belong to the persistent UI, which outlives the map, so the subscriptions from
    // `OnStart` end here.
    metaUI->LevelControllerUI()->OnNextLevel.Unsubscribe(GetLifetime());
    metaUI->LevelControllerUI()->OnPreviousLevel.Unsubscribe(GetLifetime());
    metaUI->OnBattlePress.Unsubscribe(GetLifetime());
}

int PlanetController::CompleteLevels() const {
    return saveLoadSystem->Data()->Progress.CompleteLevels;
}

void PlanetController::StartLevel() {
    // The curtain may call back after the map has gone.
    const engine::Ref<PlanetController> self = *this;
    sceneFaderController->Show([self] {
        if (self) self->LoadBattle();
    });
}

void PlanetController::LoadBattle() {
    // A second press while the curtain was still closing brings a second call.
    if (battleLoading) return;
    battleLoading = true;
    // Must be set before the scene loads: `MissionGuard` returns to the map when it finds no
    // selected level.
    DataTransfer::Instance()->LevelDataTransfer().SetSelectedLevel(GetSelectedLevel(), currentLevel);
    menuUI->MetaUI()->Hide();
    menuUI->BattleUI()->Show();
    // The win and lose screens leave the pause set while the map shows.
    pauseController->SetPause(false);
    engine::Scenes::Load(BattleScene);
}

void PlanetController::ChangeLevel(int direction) {
    const int target = currentLevel + direction;
    if (target < 0 || !IsLevelUnloked(target)) return;
    previousLevel = currentLevel;
    // With 3 definitions and 3 missions completed, a step from 2 to 3 passes the unlock test and
    // shows mission 0. The zero test avoids a remainder by zero.
    currentLevel = maxLevelAmount == 0 ? target : target % maxLevelAmount;
    menuUI->MetaUI()->SetMissionText(currentLevel + 1);
    if (GetRegionIndex(currentLevel) == GetRegionIndex(previousLevel)) return;
    FocusOnRegion(currentLevel);
    // The old region stops pulsing at once, while the new one waits for the turn to end.
    Region(previousLevel).HideRegionAnimation();
}

bool PlanetController::IsLevelUnloked(int level) const {
    return CompleteLevels() >= level;
}

int PlanetController::GetRegionIndex(int level) const {
    // With one mission in each region and 3 regions, mission 4 gives 4 mod 3, region 1.
    const auto region = static_cast<int>(std::floor(static_cast<float>(level) / levelsInRegion));
    return region % static_cast<int>(regions.size());
}

engine::Ref<LevelConfig> PlanetController::GetSelectedLevel() const {
    const std::vector<engine::Ref<LevelConfig>>& levels = Region(currentLevel).Levels();
    // With one mission in each region the remainder is 0, which picks the region's first
    // definition.
    const auto index = static_cast<size_t>(std::fmod(static_cast<float>(currentLevel), levelsInRegion));
    return index < levels.size() ? levels[index] : engine::Ref<LevelConfig>();
}

void PlanetController::FocusOnRegion(int level) {
    const int index = GetRegionIndex(level);
    // A turn cut short must not make its region pulse later.
    planetTurn.Kill();
    planetTurn = engine::Tween::Rotate(*planetTransform, regions[index]->TargetPlanetRotation(), TurnSeconds)
                     .OnComplete([this, index] { ShowRegion(index); });
}

void PlanetController::ShowRegion(int index) {
    for (int other = 0; other < static_cast<int>(regions.size()); ++other) {
        // Clears pulses left on other regions, so that only the one in focus pulses.
        if (other != index && regions[other]->IsPulsing()) regions[other]->HideRegionAnimation();
    }
    regions[index]->ShowRegionAnimation();
}

void PlanetController::RegionCompleteAnimation(int level) {
    FocusOnRegion(level);
    // The planet reaches the region after 0.3 s while the fill runs for 2 s; the callback then
    // turns it to the next mission.
    Region(level).RegionCompleteAnimation([this] { FocusOnRegion(CompleteLevels()); });
}

void PlanetController::UpdateRegionComplete() {
    const int complete = CompleteLevels();
    const auto started = static_cast<int>(std::ceil(static_cast<float>(complete) / levelsInRegion));
    for (int i = 1; i <= static_cast<int>(regions.size()); ++i) {
        RegionController& region = *regions[i - 1];
        const auto count = static_cast<int>(region.Levels().size());
        // `i` counts from 1. With one definition in each region and 2 missions completed, regions
        // 1 and 2 are filled and region 3 is left as it is.
        if (complete >= i * count) {
            region.SetRegionComplete(1);
        } else if (i - 1 < started) {
            region.SetRegionComplete(std::fmod(static_cast<float>(complete), levelsInRegion) / levelsInRegion);
        }
    }
}

CONTENT_TYPE(PlanetController);
