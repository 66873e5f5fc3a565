#pragma once

#include "engine/scene/component.h"

class GameplayStateMachine;

namespace Varnel::DeveloperUtilities {

class QAConsole;

/// Links the battle scene's gameplay state machine to the QA console, so that the console can force an outcome.
class SceneCheatsHelper final : public engine::Component {
public:
    void Inject(engine::Container& container) override;

    /// These only open the end screen: nothing is paid, saved or reported.
    void WinUI();
    void LoseUI();

private:
    void OnStart() override;

    engine::Ref<QAConsole> _qaConsole;
    engine::Ref<GameplayStateMachine> _gameplayStateMachine;
};

}  // namespace Varnel::DeveloperUtilities
