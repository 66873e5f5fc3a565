/*
 * Drives a set of HUD widgets and tutorial hints from buttons. OnCreate readies the save record,
 * the application states and the level, OnStart puts the widgets in their first state, and from
 * then on each button press moves one thing a step. The counters for markers, progress, stages and
 * stars live here, because the widgets are told what to show and are not asked where they stand.
 * Each of these counters wraps round, so a button can be pressed without end.
 */
#include "screens/widgets/widget_gallery.h"

#include "app/progress/game_progress_controller.h"
#include "app/progress/game_resources_controller.h"
#include "app/saves/i_save_load_system.h"
#include "app/states/application_state_machine.h"
#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/scene/container.h"

namespace Varnel::UI {

void WidgetGallery::Fields(engine::FieldList& fields) {
    fields.Required("levelUI", levelUI);
    fields.Required("levelsProgress", levelsProgress);
    fields.Required("percentBar", percentBar);
    fields.Required("countBar", countBar);
    fields.Required("stageProgress", stageProgress);
    fields.Required("stars", stars);
    fields.Required("tutorial", tutorial);
    fields.Optional("stageCount", stageCount, engine::AtLeast(1));
    fields.Optional("starCount", starCount, engine::AtLeast(0));
    fields.Optional("progressSteps", progressSteps, engine::AtLeast(1));
    fields.Required("addCoinsButton", addCoinsButton);
    fields.Required("spendCoinsButton", spendCoinsButton);
    fields.Required("payRecordButton", payRecordButton);
    fields.Required("previousLevelButton", previousLevelButton);
    fields.Required("nextLevelButton", nextLevelButton);
    fields.Required("markersButton", markersButton);
    fields.Required("progressButton", progressButton);
    fields.Required("stageButton", stageButton);
    fields.Required("starsButton", starsButton);
    fields.Required("hintButtons", hintButtons);
}

void WidgetGallery::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
    resourcesController = container.Resolve<GameResourcesController>();
    progressController = container.Resolve<GameProgressController>();
    applicationStateMachine = container.Resolve<ApplicationStateMachine>();
}

void WidgetGallery::OnCreate() {
    // A gallery opens without the boot, which would have read the save that the coin widgets show, and readied the
    // states through which the caption's restart button loads the level.
    if (!saveLoadSystem->Data()) saveLoadSystem->Initialize();
    applicationStateMachine->Initialize();
    // The level is set before OnStart, where the caption reads it.
    progressController->SetCurrentLevel(1);
}

void WidgetGallery::OnEnable() {
    addCoinsButton->OnClick.Subscribe(this, [this] { ChangeCoins(50); });
    spendCoinsButton->OnClick.Subscribe(this, [this] { ChangeCoins(-30); });
    payRecordButton->OnClick.Subscribe(this, &WidgetGallery::PayIntoRecord);
    previousLevelButton->OnClick.Subscribe(this, [this] { StepLevel(-1); });
    nextLevelButton->OnClick.Subscribe(this, [this] { StepLevel(1); });
    markersButton->OnClick.Subscribe(this, &WidgetGallery::StepMarkers);
    progressButton->OnClick.Subscribe(this, &WidgetGallery::StepProgress);
    stageButton->OnClick.Subscribe(this, &WidgetGallery::StepStage);
    starsButton->OnClick.Subscribe(this, &WidgetGallery::StepStars);
    // The index is captured by value, so each button keeps its own. Levels count from 1, so the
    // button at index 0 plays the hint of level 1.
    for (size_t hint = 0; hint < hintButtons.size(); ++hint) {
        hintButtons[hint]->OnClick.Subscribe(this, [this, hint] { PlayHint(static_cast<int>(hint) + 1); });
    }
}

// Undoes every subscription of OnEnable, so that enabling the gallery again does not make one
// press count twice. A button added there needs its place here too.
void WidgetGallery::OnDisable() {
    for (const engine::Ref<engine::Button>& button :
         {addCoinsButton, spendCoinsButton, payRecordButton, previousLevelButton, nextLevelButton, markersButton,
          progressButton, stageButton, starsButton}) {
        button->OnClick.Unsubscribe(this);
    }
    for (const engine::Ref<engine::Button>& button : hintButtons) button->OnClick.Unsubscribe(this);
}

// Matches the widgets to the counters' starting values. The markers are left out, since their row
// refreshes itself when it is made.
void WidgetGallery::OnStart() {
    levelUI->SetLevel();
    percentBar->ResetProgress();
    countBar->SetProgress(0, progressSteps);
    stageProgress->ResetStages();
    stars->SetCount(0);
}

void WidgetGallery::ChangeCoins(int amount) {
    // The sum stops at the limits of int instead of overflowing, and the floor of 0 comes after
    // it: spending 30 out of 20 coins leaves 0.
    resourcesController->SetCoins(std::max(engine::SaturatingAdd(resourcesController->Coins(), amount), 0));
}

void WidgetGallery::PayIntoRecord() {
    // A reference into the record, so the assignment below changes the record itself. The record
    // must exist by now, which is why OnCreate initializes the save system when there is none.
    int& coins = saveLoadSystem->Data()->Resources.Coins;
    coins = engine::SaturatingAdd(coins, 100);
}

void WidgetGallery::StepLevel(int change) {
    progressController->SetCurrentLevel(std::max(progressController->CurrentLevel() + change, 1));
    // No scene is loaded by this change, so the caption has to be told.
    levelUI->SetLevel();
}

void WidgetGallery::StepMarkers() {
    const std::vector<engine::Ref<LevelInProgressBarUI>>& levels = levelsProgress->Levels();
    // With 7 markers the index runs from -1 through 0 to 6 and then back to -1, which stands for
    // no active marker. An empty row stays at -1, so nothing is indexed below.
    activeMarker = activeMarker + 1 < static_cast<int>(levels.size()) ? activeMarker + 1 : -1;
    if (activeMarker < 0) return levelsProgress->Refresh();
    if (activeMarker > 0) levels[static_cast<size_t>(activeMarker - 1)]->SetCompleted();
    levels[static_cast<size_t>(activeMarker)]->SetActive();
}

void WidgetGallery::StepProgress() {
    // There is one more state than there are steps, as the empty bar counts too: 4 steps give 0,
    // 1, 2, 3, 4 and then 0 again, or 0 % to 100 % by quarters.
    progress = (progress + 1) % (progressSteps + 1);
    percentBar->SetProgress(static_cast<float>(progress) / static_cast<float>(progressSteps));
    countBar->SetProgress(progress, progressSteps);
}

void WidgetGallery::StepStage() {
    // With 4 stages, three presses end stages 1 to 3 and the fourth resets the row. The last stage
    // is never ended, because EndStage needs a following stage to put in progress.
    if (++endedStages < stageCount) return stageProgress->EndStage(endedStages);
    endedStages = 0;
    stageProgress->ResetStages();
}

void WidgetGallery::StepStars() {
    // With 3 stars the count goes 0, 1, 2, 3 and back to 0. A star count of 0 leaves it at 0.
    litStars = (litStars + 1) % (starCount + 1);
    stars->SetCount(litStars);
}

void WidgetGallery::PlayHint(int levelNumber) {
    // The hint that plays gives way, as a touch of the screen would make it.
    tutorial->HideTutorial();
    tutorial->ShowTutorial(levelNumber);
}

CONTENT_TYPE(WidgetGallery);

}  // namespace Varnel::UI
