#pragma once

#include "app/states/state.h"
#include "engine/core/ref.h"

class MenuUI;

/// Opens the lose screen; each entry opens it again.
class LoseGameState final : public Varnel::StateMachine::IState {
public:
    explicit LoseGameState(engine::Ref<MenuUI> menuUI) : _menuUI(menuUI) {}

    void Enter() override;
    void Exit() override {}

private:
    engine::Ref<MenuUI> _menuUI;
};
