#include "desktop/audio/audio_output.h"

#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using engine::Mixer;

class AudioOutputTest : public EngineTest {
protected:
    ~AudioOutputTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioOutputTest, KeepsTheDeviceFedWithTheMix) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput output;
    ASSERT_TRUE(output.IsOpen());
    engine::Content::AddFile("sounds/beep.json", R"({"type": "Sound", "duration": 0.05, "layers": [{}]})");
    Mixer::Play(*engine::Content::Load<engine::Sound>("sounds/beep.json"));

    output.Update();
    // The whole beep fits in the queue, so the mixer has handed it over.
    EXPECT_EQ(Mixer::PlayingCount(), 0);
    EXPECT_GT(output.QueuedSeconds(), AudioOutput::Ahead / 2);

    // It is topped up to its mark and no further, however often it is asked.
    for (int frame = 0; frame < 3; ++frame) output.Update();
    EXPECT_LE(output.QueuedSeconds(), AudioOutput::Ahead + 1e-4f);
}

TEST_F(AudioOutputTest, WithoutADeviceTheGamePlaysOnInSilence) {
    setenv("SDL_AUDIODRIVER", "nowhere", 1);
    AudioOutput output;
    output.Update();

    EXPECT_FALSE(output.IsOpen());
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), testing::ElementsAre(testing::StartsWith("No sound")));
}

}  // namespace
}  // namespace desktop
