#include "app/launch.h"
#include "app/saves/i_save_load_system.h"
#include "app/scenes/scene_fader_controller.h"
#include "engine/audio/mixer.h"
#include "engine/input/pointer_input.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "platform/local/local_publisher_library.h"
#include "platform/service.h"
#include "publisher_sdk/facade/corvask.h"
#include "support/engine_test.h"

namespace {

using engine::Scenes;

/// The whole game on the shipped content, launched as the program launches it.
class GameLaunchTest : public EngineTest {
protected:
    static engine::Ref<Varnel::SceneFader::SceneFaderController> Curtain() {
        return engine::FindComponent<Varnel::SceneFader::SceneFaderController>();
    }

    /// Boots and waits until the map is up and its battle button can be tapped.
    void BootToTheMap() {
        LaunchGame(*launch);
        ASSERT_TRUE(AdvanceUntil([] {
            const engine::Ref<engine::Object> button = engine::FindObject("BattleButton");
            return button && engine::EventSystem::CanTap(*button);
        }));
    }

    /// The loudest of the next tenth of a second of the mix.
    static float MixedPeak() {
        std::vector<float> samples(engine::Mixer::SampleRate / 10);
        engine::Mixer::Mix(samples);
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    static bool SoundEnabled() {
        return engine::Scenes::CurrentContainer()
            .Resolve<SaveLoadSystem::ISaveLoadSystem>()
            ->SettingsData()
            ->SoundEnabled;
    }
};

TEST_F(GameLaunchTest, AFreshInstallationBootsBehindTheCurtainToTheMap) {
    LaunchGame(*launch);
    RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "boot");
    EXPECT_TRUE(Curtain()->Shown());

    EXPECT_TRUE(AdvanceUntil([] { return Scenes::CurrentName() == "map" && !Curtain()->Shown(); }));
}

TEST_F(GameLaunchTest, TheBootHoldsBehindTheCurtainUntilThePublisherKitIsReadyAndThenOpensTheMap) {
    // A consent dialog that nobody answers holds the kit back, and the boot with it.
    auto held = std::make_unique<platform::LocalPublisherLibrary>();
    platform::LocalPublisherLibrary& library = *held;
    library.consentAnswer = std::nullopt;
    platform::Service<platform::PublisherLibrary>::Install(std::move(held));
    LaunchGame(*launch);
    RunFrames();
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), testing::Contains(testing::HasSubstr("Session 1 saved")));

    Advance(3);

    EXPECT_FALSE(Corvask::initialized());
    EXPECT_EQ(Scenes::CurrentName(), "boot");
    EXPECT_TRUE(Curtain()->Shown());
    // Waiting does not run the boot's earlier steps again, so the saves are not read again.
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), testing::Not(testing::Contains(testing::HasSubstr("Session"))));

    library.OnConsentStatus.Raise("Done");

    EXPECT_TRUE(AdvanceUntil([] { return Scenes::CurrentName() == "map" && !Curtain()->Shown(); }));
}

TEST_F(GameLaunchTest, ABattleWithNoMissionChosenGoesBackToTheMap) {
    LaunchGame(*launch, "battle");

    EXPECT_TRUE(AdvanceUntil([] { return Scenes::CurrentName() == "map"; }, 1));
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning), testing::Contains(testing::HasSubstr("no mission chosen")));
}

TEST_F(GameLaunchTest, TheSoundSwitchTappedOffOnTheMapMutesTheClicksAndIsOffAtTheNextLaunch) {
    BootToTheMap();
    engine::Mixer::StopAll();
    Tap("SettingsButton");
    EXPECT_GT(MixedPeak(), 0.05f);
    Advance(0.5f);
    Tap("SoundButton");
    EXPECT_FALSE(SoundEnabled());

    engine::Mixer::StopAll();
    Tap("SettingsButton");
    EXPECT_GT(engine::Mixer::PlayingCount(), 0);
    EXPECT_EQ(MixedPeak(), 0);

    Relaunch();
    BootToTheMap();

    EXPECT_FALSE(SoundEnabled());
    EXPECT_EQ(engine::Mixer::MasterVolume(), 0);
}

TEST_F(GameLaunchTest, ADamagedGameSaveIsMovedAsideAndTheGameOpensOnAFreshRecord) {
    // A second start, so that the saves are not cleared as those of an earlier installation.
    engine::Preferences::SetInt("SessionNumber", 1);
    ASSERT_TRUE(engine::Files::Write(engine::Files::InDataFolder("GameSave.dat"), "not a save at all"));
    Relaunch();

    BootToTheMap();

    EXPECT_TRUE(engine::Files::Exists(engine::Files::InDataFolder("BackupSave.dat")));
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), testing::Contains(testing::HasSubstr("Cannot deserialize ")));
    EXPECT_EQ(engine::Scenes::CurrentContainer().Resolve<SaveLoadSystem::ISaveLoadSystem>()->Data()->Progress.Level, 1);
}

}  // namespace
