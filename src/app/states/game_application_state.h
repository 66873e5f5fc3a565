#pragma once

#include "app/states/state.h"

/// The application state while a scene is being played.
class GameApplicationState final : public Varnel::StateMachine::IState {
public:
    void Enter() override {}
    void Exit() override {}
};
