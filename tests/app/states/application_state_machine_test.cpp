/*
 * Drives the application state machine through a start from a saved level, a repeat of the current
 * level, and a load that fails.
 */
#include "app/states/application_state_machine.h"

#include "app/shell_test.h"
#include "app/states/game_application_state.h"
#include "app/states/loading_scene_application_state.h"
#include "app/states/startup_application_state.h"
#include "engine/scene/scenes.h"

namespace {

using testing::SizeIs;

class ApplicationStateMachineTest : public ShellTest {};

TEST_F(ApplicationStateMachineTest, TheBootOpensTheSavedLevelThroughTheLoadingState) {
    saves->Data()->Progress.Level = 2;
    progress->Initialize();

    machine->Enter<StartupApplicationState>();

    // The loading state is still current when `Enter` returns; the game state comes only as frames
    // advance.
    EXPECT_TRUE(IsIn<LoadingSceneApplicationState>());
    ASSERT_TRUE(AdvanceUntil([&] { return IsIn<GameApplicationState>(); }));
    EXPECT_EQ(engine::Scenes::CurrentBuildIndex(), 2);

    // Opening the current level again saves it, tells, and loads its scene once more.
    progress->ToCurrentLevel();
    EXPECT_TRUE(IsIn<LoadingSceneApplicationState>());
    EXPECT_EQ(SavedGame().Progress.Level, 2);
    ASSERT_TRUE(AdvanceUntil([&] { return IsIn<GameApplicationState>(); }));
}

TEST_F(ApplicationStateMachineTest, ALoadThatFailsLeavesTheMachineLoading) {
    machine->Enter<LoadingSceneApplicationState>(99);
    RunFrames(3);

    EXPECT_TRUE(IsIn<LoadingSceneApplicationState>());
    // The failure surfaces as one logged exception, not as a throw into the test, and the machine
    // neither moves on nor falls back to another state.
    EXPECT_THAT(TakeLog(engine::LogLevel::Exception), SizeIs(1));
}

}  // namespace
