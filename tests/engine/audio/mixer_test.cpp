/*
 * Draws samples from the mixer by hand and measures them instead of listening: the peak gives the
 * level, the changes of sign give the pitch. Voices move on as samples are mixed, so a test
 * decides how far a sound has played by how many it asks for. The mixer is shared by everything
 * that plays, so tests stop its voices before they count anew. Sources, particle systems and
 * buttons are checked through the number of voices they start.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class MixerTest : public EngineTest {
protected:
    // At 44100 samples a second, 441 Hz gives the period of 100 samples, and 0.1 s gives 4410 in
    // all. No attack or release means that the peak is the same in any full period.
    MixerTest() {
        // Level at 0.5 throughout, and 100 samples to a period.
        Content::AddFile("sounds/tone.json", R"({"type": "Sound", "duration": 0.1, "release": 0,
            "layers": [{"frequency": 441, "attack": 0, "volume": 0.5}]})");
        tone = Content::Load<Sound>("sounds/tone.json").Get();
    }

    static std::vector<float> Mix(size_t count) {
        // Filled with 7, louder than any mix, so a sample the mixer fails to write shows up in the
        // peak, even where silence is expected.
        std::vector<float> samples(count, 7.f);
        Mixer::Mix(samples);
        return samples;
    }

    // The greatest distance from zero on either side; 0 for an empty span.
    static float Peak(std::span<const float> samples) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Counts neighbours of different sign, two to a period. Zero counts as positive, so silence
    // has no crossings, nor has a span of fewer than two samples.
    static int Crossings(std::span<const float> samples) {
        int crossings = 0;
        for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        return crossings;
    }

    const Sound* tone = nullptr;
};

TEST_F(MixerTest, TheLevelFollowsTheVoicesTheirVolumesAndTheMasterVolume) {
    struct Row {
        float master;
        std::vector<float> voices;
        float peak;
    };
    // The peak is 0.5 x master x the sum of the voices, with the master held to 0 to 1 and the
    // result to at most 1. For example 0.5 x 0.5 x (1 + 0.5) = 0.375, while three full voices
    // would reach 1.5 and stop at 1.
    const Row rows[] = {
        {1, {}, 0},     {1, {1}, 0.5f},     {0.5f, {1}, 0.25f},
        {0, {1, 1}, 0}, {1, {0.5f}, 0.25f}, {0.5f, {1, 0.5f}, 0.375f},
        {1, {1, 1}, 1}, {1, {1, 1, 1}, 1},  {-3, {1}, 0},
        {7, {1}, 0.5f},
    };
    for (const Row& row : rows) {
        // A row mixes 1000 of the tone's 4410 samples, so its voices would still sound in the next
        // row.
        Mixer::StopAll();
        Mixer::SetMasterVolume(row.master);
        for (const float volume : row.voices) Mixer::Play(*tone, volume);
        // The voices start on the same sample and run in step, so their peaks fall together and
        // add up.
        EXPECT_NEAR(Peak(Mix(1000)), row.peak, 1e-3) << "master " << row.master << ", voices " << row.voices.size();
    }
    // The master volume belongs to the launch.
    Relaunch();
    EXPECT_EQ(Mixer::MasterVolume(), 1);
}

TEST_F(MixerTest, AVoiceEndsWithItsSoundAndTheOldestGivesWayWhenAllAreBusy) {
    Mixer::Play(*tone);
    const std::vector<float> first = Mix(3000);
    EXPECT_EQ(Mixer::PlayingCount(), 1);
    const std::vector<float> rest = Mix(2000);
    EXPECT_EQ(Mixer::PlayingCount(), 0);
    // 0.1 s is 4410 samples: the mix goes silent where the sound ends.
    EXPECT_GT(Peak(std::span(rest).first(1410)), 0.4f);
    // 3000 samples went into the first mix, so the sound ends 4410 - 3000 = 1410 samples into this
    // one.
    EXPECT_EQ(Peak(std::span(rest).subspan(1410)), 0);
    // 3000 samples are 30 periods with two crossings each.
    EXPECT_EQ(Crossings(first), 60);

    // The first is furthest on when the last comes, and only it is out of step with the others.
    Mixer::Play(*tone, 0.01f);
    // A quarter of a period, which puts the first voice out of step with those that follow.
    Mix(25);
    for (int i = 1; i < Mixer::MostVoices; ++i) Mixer::Play(*tone, 0.01f);
    Mixer::Play(*tone, 1);
    EXPECT_EQ(Mixer::PlayingCount(), Mixer::MostVoices);
    // The full voice adds 0.5 and each quiet one 0.01 x 0.5 = 0.005. They peak together only if
    // the first gave way; had another gone, the shifted voice would lower the sum.
    EXPECT_NEAR(Peak(Mix(100)), 0.5f + 0.005f * (Mixer::MostVoices - 1), 1e-3);
}

TEST_F(MixerTest, ASweepGlidesAndADelayWaits) {
    Content::AddFile("sounds/glide.json", R"({"type": "Sound", "duration": 1,
        "layers": [{"frequency": 220, "endFrequency": 880, "delay": 0.5}]})");
    const std::span<const float> samples = Content::Load<Sound>("sounds/glide.json")->Samples();
    // The stretch in which the pitch is measured. In 0.1 s a tone makes 0.2 crossings for each Hz,
    // hence the division by 0.2 below.
    const size_t tenth = Mixer::SampleRate / 10;

    EXPECT_EQ(samples.size(), size_t{Mixer::SampleRate});
    // The delay counts towards the duration of 1 s, so the first half is silent. The sweep runs on
    // beneath it: it is an octave up, at 440 Hz, when the sound sets in.
    EXPECT_EQ(Peak(samples.first(Mixer::SampleRate / 2)), 0);
    // About 440 Hz a second into the sweep of two octaves, and 830 Hz on average over its last tenth.
    EXPECT_NEAR(Crossings(samples.subspan(5 * tenth, tenth)) / 0.2f, 460, 25);
    EXPECT_NEAR(Crossings(samples.subspan(9 * tenth, tenth)) / 0.2f, 830, 25);
}

TEST_F(MixerTest, TheShippedSoundsAreLoudWithoutClippingAndStartAndEndQuietly) {
    for (const char* name : {"shot", "launch", "blast", "hit", "death", "click", "flame", "splash"}) {
        const std::span<const float> samples = Content::Load<Sound>(fmt::format("sounds/{}.json", name))->Samples();
        // A sample at full scale counts as clipped. A few are let through, as they are too short
        // to matter.
        const auto clipped = std::ranges::count_if(samples, [](float sample) { return std::abs(sample) >= 1; });
        EXPECT_GT(Peak(samples), 0.3f) << name;
        EXPECT_LT(clipped, 10) << name;
        // A first or last sample far from zero would be a jump from or to silence, heard as a
        // click.
        EXPECT_LT(std::abs(samples.front()), 0.05f) << name;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << name;
    }
}

TEST_F(MixerTest, ASourcePlaysOnEnableAndOnlyWhileSwitchedOn) {
    const Ref<Object> object = Spawn(R"({"components": {"SoundSource": {"sound": "sounds/tone.json",
                                                                         "volume": 0.5, "playOnEnable": true}}})");
    // 0.5 x 0.5 = 0.25, with no frame run since the spawn: the source plays as it is enabled.
    EXPECT_NEAR(Peak(Mix(500)), 0.25f, 1e-3);

    Mixer::StopAll();
    // Ends the frame in which the source has already played, so that the silence below is due to
    // its being switched off.
    RunFrames();
    object->SetActive(false);
    object->GetComponent<SoundSource>()->Play();
    EXPECT_EQ(Mixer::PlayingCount(), 0);

    // Switched on, off and on within a frame, as a pool does with a new copy, it is heard once.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    object->GetComponent<SoundSource>()->Play();
    EXPECT_EQ(Mixer::PlayingCount(), 1);
    RunFrames();
    object->GetComponent<SoundSource>()->Play();
    // The new frame lets the source be heard again. No samples were mixed since the first voice
    // began, so that one still counts.
    EXPECT_EQ(Mixer::PlayingCount(), 2);
}

TEST_F(MixerTest, AParticleSystemOrAButtonPlaysTheSourceBesideIt) {
    // The source is listed after the system, so it is not yet enabled when the system plays on enable.
    const Ref<Object> burst = Spawn(R"({"components": {"ParticleSystem": {"looping": false, "duration": 0.1},
                                                       "SoundSource": {"sound": "sounds/tone.json"}}})");
    EXPECT_EQ(Mixer::PlayingCount(), 1);
    // A source is heard once a frame, so the next Play needs a new one.
    RunFrames();
    burst->GetComponent<ParticleSystem>()->Play();
    EXPECT_EQ(Mixer::PlayingCount(), 2);
    burst->GetComponent<SoundSource>()->SetEnabled(false);
    burst->GetComponent<ParticleSystem>()->Play();
    EXPECT_EQ(Mixer::PlayingCount(), 2);

    Mixer::StopAll();
    const Ref<Object> button = Spawn(R"({"components": {"SoundSource": {"sound": "sounds/tone.json"}, "Button": {}}})");
    int clicks = 0;
    button->GetComponent<Button>()->OnClick.Subscribe(*button, [&clicks] { ++clicks; });
    button->GetComponent<Button>()->OnPointerClick({});
    EXPECT_EQ(Mixer::PlayingCount(), 1);
    // Without a new frame the source would stay silent anyway, and the check of the disabled
    // button would prove nothing.
    RunFrames();
    button->GetComponent<Button>()->SetInteractable(false);
    button->GetComponent<Button>()->OnPointerClick({});
    EXPECT_EQ(Mixer::PlayingCount(), 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
