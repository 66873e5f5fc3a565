#include "app/scenes/scene_fader_controller.h"
#include "app/scenes/test_curtain.h"
#include "engine/tween/tweens.h"

namespace {

class FaderStylesTest : public CurtainTest {
protected:
    /// Frames until the curtain reaches that state, or -1 after five seconds.
    int FramesUntilShown(const Varnel::SceneFader::SceneFaderController& controller, bool shown) {
        for (int frame = 1; frame <= 300; ++frame) {
            RunFrames();
            // The battle pauses every tween there is, now and then, while the curtain moves.
            if (frame % 2 == 1) engine::Tweens::PauseAll();
            if (controller.Shown() == shown) return frame;
        }
        return -1;
    }
};

TEST_F(FaderStylesTest, EveryShippedCurtainUncoversAndCoversInItsTimeWhileTheBattleIsPaused) {
    struct Row {
        const char* file;
        float hideSeconds, showSeconds;
    };
    // Every wait ends on a frame, so each of the 41 logos' 0.03 s takes two. At 540 x 960 the square styles have
    // 5 x 10 squares and start 5 a frame: 10 frames.
    for (const Row& row : {Row{"black_screen", 0.5f, 0.5f},
                           {"circle", 0.6f, 0.7f},
                           {"cloud", 0.95f, 0.95f},
                           {"logos_scale", (41 * 2 + 24) * FrameTime, (41 * 2 + 27) * FrameTime},
                           {"scrolling", 0.5f, 0.5f},
                           {"up_to_down", 0.45f + FrameTime, 0.45f + FrameTime},
                           {"wave", 0.7f, 0.7f},
                           {"wave_square", 10 * FrameTime, 10 * FrameTime},
                           {"random_square", 10 * FrameTime, 10 * FrameTime}}) {
        SCOPED_TRACE(row.file);
        const auto controller = SpawnCurtain(fmt::format("templates/faders/{}.json", row.file));
        RunFrames();
        ASSERT_TRUE(controller->Shown());
        int calls = 0;

        controller->Hide([&] { ++calls; });
        const int hideFrames = FramesUntilShown(*controller, false);
        controller->Show([&] { ++calls; });
        const int showFrames = FramesUntilShown(*controller, true);
        Advance(1);

        EXPECT_NEAR(hideFrames * FrameTime, row.hideSeconds, 2.5f * FrameTime);
        EXPECT_NEAR(showFrames * FrameTime, row.showSeconds, 2.5f * FrameTime);
        EXPECT_EQ(calls, 2);
        engine::Tweens::ResumeAll();
        controller->GetObject().Destroy();
        RunFrames();
    }
}

}  // namespace
