#pragma once

#include "app/states/state.h"
#include "engine/core/ref.h"

class GameProgressController;

/// Opens the saved level, which moves the machine on to loading it before this state's `Enter` returns.
class StartupApplicationState final : public Varnel::StateMachine::IState {
public:
    explicit StartupApplicationState(engine::Ref<GameProgressController> progressController)
        : _progressController(progressController) {}

    void Enter() override;
    void Exit() override {}

private:
    engine::Ref<GameProgressController> _progressController;
};
