/*
 * Checks that the gameplay state machine moves between play, win and lose, including win twice in
 * a row, and that both end states need the menu bound in the container.
 */
#include "app/states/gameplay_state_machine.h"

#include "app/states/game_state.h"
#include "app/states/lose_game_state.h"
#include "app/states/win_game_state.h"
#include "screens/menu_ui.h"
#include "support/engine_test.h"

namespace {

class GameplayStateMachineTest : public EngineTest {
protected:
    GameplayStateMachineTest() {
        container->BindInstance(menu);
        container->Bind<GameplayStatesFactory>();
        container->Bind<GameplayStateMachine>();
        machine = container->Resolve<GameplayStateMachine>();
        machine->Initialize();
    }

    template <class TState>
    bool IsIn() const {
        return dynamic_cast<TState*>(machine->CurrentState()) != nullptr;
    }

    // Members are initialised in order before the constructor's body runs, so the menu exists when
    // it is bound.
    engine::Ref<MenuUI> menu = SpawnComponent<MenuUI>("MenuUI");
    std::unique_ptr<engine::Container> container = std::make_unique<engine::Container>();
    engine::Ref<GameplayStateMachine> machine;
};

TEST_F(GameplayStateMachineTest, TheCheatsCanSwitchBetweenPlayAndEitherEndAsOftenAsTheyLike) {
    machine->Enter<GameState>();
    machine->Enter<WinGameState>();
    // Entering the state that is already current is allowed and leaves it current.
    machine->Enter<WinGameState>();
    EXPECT_TRUE(IsIn<WinGameState>());

    machine->Enter<LoseGameState>();
    EXPECT_TRUE(IsIn<LoseGameState>());
    machine->Enter<GameState>();
    EXPECT_TRUE(IsIn<GameState>());
}

TEST_F(GameplayStateMachineTest, TheEndStatesOpenTheirScreensThroughTheScreenHub) {
    // The frame lets the destruction take effect before a state is entered.
    menu->GetObject().Destroy();
    RunFrames(1);

    // With the hub gone, the call that would open the screen fails.
    EXPECT_THROW(machine->Enter<WinGameState>(), std::exception);
    // The machine still accepts an `Enter` after one that threw.
    EXPECT_THROW(machine->Enter<LoseGameState>(), std::exception);
}

}  // namespace
