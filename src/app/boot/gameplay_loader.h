#pragma once

#include "engine/scene/container.h"

class GameplayStateMachine;

/// Puts the battle scene's gameplay state machine into play once the scene's container is built.
class GameplayLoader final : public engine::EntryPoint {
public:
    void Inject(engine::Container& container);
    void Initialize() override;

private:
    engine::Ref<GameplayStateMachine> _gameplayStateMachine;
};
