#include "app/states/loading_scene_application_state.h"

#include "app/scenes/scene_loader.h"
#include "app/states/application_state_machine.h"
#include "app/states/game_application_state.h"

void LoadingSceneApplicationState::Enter(int data) {
    engine::StartTask(*this, LoadScene(data));
}

engine::Routine LoadingSceneApplicationState::LoadScene(int sceneId) {
    co_await _sceneLoader->LoadScene(sceneId);
    // The loader has logged a load that failed, which leaves the machine here.
    if (_sceneLoader->CurrentScene() != sceneId) co_return;
    _applicationStateMachine->Enter<GameApplicationState>();
}
