/*
 * Runs each load as one routine that covers the screen, waits, loads the scene and starts
 * uncovering, raising an event on either side of the load.
 */
#include "app/scenes/scene_loader.h"

#include "engine/scene/scenes.h"

SceneLoader::SceneLoader(engine::Ref<Varnel::SceneFader::SceneFaderController> sceneFaderController)
    : _sceneFaderController(sceneFaderController) {}

engine::RoutineHandle SceneLoader::LoadScene(int sceneId) {
    return engine::StartTask(*this, Load(sceneId));
}

engine::Routine SceneLoader::Load(int sceneId) {
    _sceneFaderController->Show();
    // A curtain that is up already lets the load go on at once.
    if (!_sceneFaderController->Shown()) {
        const auto shown = [this] { return _sceneFaderController->Shown(); };
        // Holds the load back until the cover animation has ended, so the change of scene stays
        // hidden.
        co_await engine::Until(shown);
    }
    OnLevelStartLoading.Raise();
    co_await engine::Scenes::LoadAndWait(sceneId);
    // Set before the event, so that its listeners already read the new index.
    currentScene = sceneId;
    OnLevelLoaded.Raise();
    _sceneFaderController->Hide();
}
