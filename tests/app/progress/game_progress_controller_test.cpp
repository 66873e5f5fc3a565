/*
 * Checks how a level picks its scene, and when the controller tells its subscribers, saves and
 * loads, from the first read of the record to the top of the int range.
 */
#include "app/progress/game_progress_controller.h"

#include <limits>

#include "app/shell_test.h"
#include "app/states/game_application_state.h"
#include "app/states/loading_scene_application_state.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int lowest = std::numeric_limits<int>::min();
constexpr int highest = std::numeric_limits<int>::max();

class GameProgressControllerTest : public ShellTest {};

TEST_F(GameProgressControllerTest, LevelsTakeTurnsThroughTheScenesAndNoneBelowOneStrandsThePlayer) {
    ASSERT_EQ(progress->LevelsCount, 2);
    // From level 1 on, odd levels play scene 1 and even ones scene 2, so 7 gives 1 and 8 gives 2.
    // Below 1 the scene is 1 for even numbers too, such as -2. `lowest` is in the list because
    // subtracting 1 from it would overflow.
    const std::pair<int, int> levelAndScene[] = {{1, 1}, {2, 2},  {3, 1},  {7, 1},      {8, 2},
                                                 {0, 1}, {-1, 1}, {-2, 1}, {lowest, 1}, {highest, 1}};
    for (const auto& [level, scene] : levelAndScene) EXPECT_EQ(progress->GetLevelScene(level), scene) << level;
}

TEST_F(GameProgressControllerTest, InitializeTakesTheSavedLevelAndTellsWithoutASave) {
    saves->Data()->Progress.Level = 4;
    int told = 0;
    progress->OnProressChanged.Subscribe(engine::Lifetime::Forever(), [&] { ++told; });

    progress->Initialize();

    EXPECT_EQ(progress->CurrentLevel(), 4);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(GameSaved());
}

TEST_F(GameProgressControllerTest, ToLevelSavesTheLevelBeforeItsSceneLoadsAndThenPlays) {
    progress->Initialize();
    int told = 0;
    // Subscribed after Initialize, which tells as well, so the count is that of ToLevel alone.
    progress->OnProressChanged.Subscribe(engine::Lifetime::Forever(), [&] { ++told; });

    progress->ToLevel(2);

    EXPECT_EQ(told, 1);
    // Read while the loading state is still current, so the save did not wait for the scene.
    EXPECT_EQ(SavedGame().Progress.Level, 2);
    EXPECT_TRUE(IsIn<LoadingSceneApplicationState>());
    ASSERT_TRUE(AdvanceUntil([&] { return IsIn<GameApplicationState>(); }));
    EXPECT_EQ(engine::Scenes::CurrentBuildIndex(), 2);
}

TEST_F(GameProgressControllerTest, NextLevelStopsAtTheEndOfTheRange) {
    // One more would overflow an int, so the level has to stay where it is.
    saves->Data()->Progress.Level = highest;
    progress->Initialize();

    progress->NextLevel();

    EXPECT_EQ(progress->CurrentLevel(), highest);
}

}  // namespace
