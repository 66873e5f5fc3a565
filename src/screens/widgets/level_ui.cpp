/*
 * Keeps a level caption and a restart button in step with the scene loader. The start of a load
 * disables the button; its end enables it again and rewrites the caption from the progress
 * controller. Those two subscriptions last from OnEnable to OnDisable, while the button's click is
 * wired in Init and stays wired when the component is disabled.
 */
#include "screens/widgets/level_ui.h"

#include "app/progress/game_progress_controller.h"
#include "app/scenes/scene_loader.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/container.h"
#include "helpers/taptic.h"

namespace Varnel::UI {

void LevelUI::Fields(engine::FieldList& fields) {
    BaseUIBehaviour::Fields(fields);
    fields.Required("levelText", levelText);
    fields.Optional("levelFormat", levelFormat);
    fields.Required("restartButton", restartButton);
}

void LevelUI::Inject(engine::Container& container) {
    _sceneLoader = container.Resolve<SceneLoader>();
    _progressController = container.Resolve<GameProgressController>();
}

void LevelUI::OnEnable() {
    _sceneLoader->OnLevelLoaded.Subscribe(this, &LevelUI::OnLevelLoaded);
    _sceneLoader->OnLevelStartLoading.Subscribe(this, &LevelUI::OnLevelStartLoading);
}

void LevelUI::OnDisable() {
    // The loader may have gone first when everything is torn down.
    if (!_sceneLoader) return;
    _sceneLoader->OnLevelLoaded.Unsubscribe(this);
    _sceneLoader->OnLevelStartLoading.Unsubscribe(this);
}

void LevelUI::Init() {
    BaseUIBehaviour::Init();
    restartButton->OnClick.Subscribe(this, &LevelUI::OnRestartButtonClicked);
}

void LevelUI::OnLevelStartLoading() {
    restartButton->SetInteractable(false);
}

void LevelUI::OnLevelLoaded() {
    restartButton->SetInteractable(true);
    SetLevel();
}

// Reads the level afresh on each call, so anything that changes it without a load has to call this
// itself. With the default format, level 3 gives "Level 3".
void LevelUI::SetLevel() {
    levelText->SetText(engine::Format(levelFormat, _progressController->CurrentLevel()));
}

void LevelUI::OnRestartButtonClicked() {
    _progressController->ToCurrentLevel();
    Taptic::Selection();
}

CONTENT_TYPE(LevelUI);

}  // namespace Varnel::UI
