/*
 * Checks the steps of a scene load behind the curtain: cover the screen if needed, announce the
 * start, swap the scene, announce the result and uncover. The fixture writes each announcement
 * down with the state at that moment, so one list of strings proves both the order and the cover.
 * The test curtain finishes a show only when told to, which lets a test hold the loader between
 * steps.
 */
#include "app/scenes/scene_loader.h"

#include "app/scenes/test_curtain.h"
#include "engine/core/application.h"
#include "engine/core/format.h"

namespace {

class SceneLoaderTest : public CurtainTest {
protected:
    SceneLoaderTest() {
        // The first frame raises the curtain, so a test that wants an open screen has to lower it
        // itself.
        RunFrames();
        loader = std::make_unique<SceneLoader>(curtain.controller);
        loader->OnLevelStartLoading.Subscribe(engine::Lifetime::Forever(), [this] {
            events.push_back(curtain.controller->Shown() ? "start, covered" : "start, uncovered");
        });
        loader->OnLevelLoaded.Subscribe(engine::Lifetime::Forever(), [this] {
            events.push_back(
                engine::Format("loaded {0} as {1}", engine::Scenes::CurrentBuildIndex(), loader->CurrentScene()));
        });
    }

    /// Starts the load inside a frame, as the game does: a wait for the next frame begun between frames would end
    /// before the scene has been swapped.
    engine::RoutineHandle StartLoad(int sceneId) {
        engine::RoutineHandle load;
        // The lambda writes to a local by reference, which works because the frame run next
        // carries it out before this function returns.
        engine::App().Post(engine::Lifetime::Forever(), [&] { load = loader->LoadScene(sceneId); });
        RunFrames();
        return load;
    }

    TestCurtain curtain = SpawnTestCurtain();
    std::unique_ptr<SceneLoader> loader;
    std::vector<std::string> events;
};

TEST_F(SceneLoaderTest, ALoadBehindARaisedCurtainStartsAtOnceAndUncoversAfterTheListeners) {
    EXPECT_EQ(loader->CurrentScene(), 0);

    const engine::RoutineHandle load = StartLoad(2);

    EXPECT_EQ(events, (std::vector<std::string>{"start, covered"})) << "no cover animation";
    EXPECT_TRUE(curtain.look->shows.empty());
    ASSERT_TRUE(AdvanceUntil([&] { return !load.IsRunning(); }, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"start, covered", "loaded 2 as 2"}));
    EXPECT_EQ(curtain.look->hides.size(), 1u) << "the uncovering has started";
    EXPECT_TRUE(curtain.controller->Shown()) << "and the loader does not wait for it";
}

TEST_F(SceneLoaderTest, AnUncoveredScreenIsCoveredBeforeTheLoadStarts) {
    curtain.controller->HideImmediately();

    const engine::RoutineHandle load = StartLoad(2);
    // The show is not finished yet, so no announcement may come in these frames.
    RunFrames(5);

    EXPECT_TRUE(events.empty());
    ASSERT_EQ(curtain.look->shows.size(), 1u);
    curtain.look->FinishShow();
    ASSERT_TRUE(AdvanceUntil([&] { return !load.IsRunning(); }, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"start, covered", "loaded 2 as 2"}));
}

TEST_F(SceneLoaderTest, ScenesLoadedOtherwiseLeaveCurrentSceneAsItWas) {
    const engine::RoutineHandle load = StartLoad(2);
    ASSERT_TRUE(AdvanceUntil([&] { return !load.IsRunning(); }, 1));

    // The loader is passed by here, so its scene number stays 2 and its listeners hear nothing.
    engine::Scenes::Load("render_test");
    RunFrames(2);

    EXPECT_EQ(engine::Scenes::CurrentName(), "render_test");
    EXPECT_EQ(loader->CurrentScene(), 2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SceneLoaderTest, AFailedLoadEndsTheTaskWithTheScreenStillCovered) {
    const engine::RoutineHandle load = StartLoad(7);
    // The exception ends the load before the uncovering, so the curtain stays up and the scene
    // number is not changed.
    RunFrames();

    EXPECT_FALSE(load.IsRunning());
    EXPECT_EQ(TakeLog(engine::LogLevel::Exception).size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"start, covered"}));
    EXPECT_TRUE(curtain.look->hides.empty());
    EXPECT_EQ(loader->CurrentScene(), 0);
}

}  // namespace
