#pragma once

#include "app/states/state.h"

/// The gameplay state while the battle runs.
class GameState final : public Varnel::StateMachine::IState {
public:
    void Enter() override {}
    void Exit() override {}
};
