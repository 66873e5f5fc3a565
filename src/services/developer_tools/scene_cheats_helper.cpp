/*
 * Hands itself to the QA console on start, and turns the console's win and lose requests into
 * state changes of the gameplay state machine. Inject has to run before OnStart, which reads the
 * console reference.
 */
#include "services/developer_tools/scene_cheats_helper.h"

#include "app/states/gameplay_state_machine.h"
#include "app/states/lose_game_state.h"
#include "app/states/win_game_state.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "services/developer_tools/qa_console.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(SceneCheatsHelper);

void SceneCheatsHelper::Inject(engine::Container& container) {
    // The console is optional: without a binding the reference stays empty and OnStart skips the
    // registration. The state machine is resolved unconditionally, because WinUI and LoseUI use it
    // without a check.
    if (container.IsBound<QAConsole>()) _qaConsole = container.Resolve<QAConsole>();
    _gameplayStateMachine = container.Resolve<GameplayStateMachine>();
}

void SceneCheatsHelper::OnStart() {
    if (_qaConsole) _qaConsole->SetSceneCheatHelper(this);
}

void SceneCheatsHelper::WinUI() {
    _gameplayStateMachine->Enter<WinGameState>();
}

void SceneCheatsHelper::LoseUI() {
    _gameplayStateMachine->Enter<LoseGameState>();
}

}  // namespace Varnel::DeveloperUtilities
