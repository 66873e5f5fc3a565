#include "app/launch.h"
#include "app/scenes/scene_fader_controller.h"
#include "support/engine_test.h"

namespace {

using engine::Scenes;

/// The whole game on the shipped content, launched as the program launches it.
class GameLaunchTest : public EngineTest {
protected:
    static engine::Ref<Varnel::SceneFader::SceneFaderController> Curtain() {
        return engine::FindComponent<Varnel::SceneFader::SceneFaderController>();
    }
};

TEST_F(GameLaunchTest, AFreshInstallationBootsBehindTheCurtainToTheMap) {
    LaunchGame(*launch);
    RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "boot");
    EXPECT_TRUE(Curtain()->Shown());

    EXPECT_TRUE(AdvanceUntil([] { return Scenes::CurrentName() == "map" && !Curtain()->Shown(); }));
}

TEST_F(GameLaunchTest, ABattleWithNoMissionChosenGoesBackToTheMap) {
    LaunchGame(*launch, "battle");

    EXPECT_TRUE(AdvanceUntil([] { return Scenes::CurrentName() == "map"; }, 1));
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning), testing::Contains(testing::HasSubstr("no mission chosen")));
}

}  // namespace
