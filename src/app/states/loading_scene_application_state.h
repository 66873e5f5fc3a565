#pragma once

#include "app/states/state.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class ApplicationStateMachine;
class SceneLoader;

/// Loads a scene by build index, then enters play. The load goes on by itself after `Enter` has returned; when it
/// fails, the failure is logged and the machine stays in this state.
class LoadingSceneApplicationState final : public Varnel::StateMachine::IPayloadState<int>, public engine::Tracked {
public:
    LoadingSceneApplicationState(engine::Ref<ApplicationStateMachine> applicationStateMachine,
                                 engine::Ref<SceneLoader> sceneLoader)
        : _applicationStateMachine(applicationStateMachine), _sceneLoader(sceneLoader) {}

    /// Starts loading the scene with that build index, without waiting for it.
    void Enter(int data) override;
    void Exit() override {}

    engine::Routine LoadScene(int sceneId);

private:
    engine::Ref<ApplicationStateMachine> _applicationStateMachine;
    engine::Ref<SceneLoader> _sceneLoader;
};
