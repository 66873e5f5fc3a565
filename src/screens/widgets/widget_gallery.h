#pragma once

#include "engine/ui/button.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/widgets/level_ui.h"
#include "screens/widgets/levels_progress_ui.h"
#include "screens/widgets/progress_bar.h"
#include "screens/widgets/stage_progress.h"
#include "screens/widgets/stars_ui.h"

class ApplicationStateMachine;
class GameProgressController;
class GameResourcesController;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Varnel::UI {

/// The widget gallery's controls, for trying the HUD widgets and the tutorial hints by hand or from a playtest. Coins
/// are added and spent in the game record held in memory; nothing is saved. The caption's restart button leaves the
/// gallery for the current level's scene.
class WidgetGallery final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void ChangeCoins(int amount);
    /// Pays into the game record directly, as the win reward does, past the coin controller.
    void PayIntoRecord();
    void StepLevel(int change);
    /// Moves the active marker one to the right, leaving the markers behind it completed, and starts over after the
    /// last.
    void StepMarkers();
    void StepProgress();
    void StepStage();
    void StepStars();
    void PlayHint(int levelNumber);

    engine::Ref<LevelUI> levelUI;
    engine::Ref<LevelsProgressUI> levelsProgress;
    engine::Ref<ProgressBar> percentBar;
    engine::Ref<ProgressBar> countBar;
    engine::Ref<StageProgress> stageProgress;
    engine::Ref<StarsUI> stars;
    engine::Ref<TutorialController> tutorial;
    int stageCount = 4;  ///< The stages of `stageProgress`.
    int starCount = 3;   ///< The stars of `stars`.
    int progressSteps = 4;

    engine::Ref<engine::Button> addCoinsButton;
    engine::Ref<engine::Button> spendCoinsButton;
    engine::Ref<engine::Button> payRecordButton;
    engine::Ref<engine::Button> previousLevelButton;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> markersButton;
    engine::Ref<engine::Button> progressButton;
    engine::Ref<engine::Button> stageButton;
    engine::Ref<engine::Button> starsButton;
    std::vector<engine::Ref<engine::Button>> hintButtons;  ///< One for each level's hint, from level 1.

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    engine::Ref<GameResourcesController> resourcesController;
    engine::Ref<GameProgressController> progressController;
    engine::Ref<ApplicationStateMachine> applicationStateMachine;
    int activeMarker = -1;
    int progress = 0;
    int endedStages = 0;
    int litStars = 0;
};

}  // namespace Varnel::UI
