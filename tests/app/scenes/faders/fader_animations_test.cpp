/*
 * Drives single fader styles and whole curtains frame by frame and checks how long they run, how
 * the images end up and which callbacks arrive. Objects are spawned from templates or inline JSON,
 * a show or hide is started, and the test then moves time on itself with RunFrames or Advance, so
 * times can be given in frames, at 60 a second. The square grid tests set the screen size before
 * they spawn, because the number of squares follows from it.
 */
#include <fmt/format.h>

#include "app/scenes/faders/fader_black_screen_animation.h"
#include "app/scenes/faders/fader_circle_animation.h"
#include "app/scenes/faders/fader_cloud_animation.h"
#include "app/scenes/faders/fader_logos_scale_animation.h"
#include "app/scenes/faders/fader_up_to_down_animation.h"
#include "app/scenes/faders/fader_wave_animation.h"
#include "app/scenes/faders/fader_wave_square_animation.h"
#include "app/scenes/test_curtain.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace Varnel::SceneFader;

class FaderAnimationsTest : public CurtainTest {
protected:
    template <class T>
    engine::Ref<T> Find(const engine::Object& root, std::string_view name) {
        const engine::Ref<engine::Transform> found = root.GetTransform().Find(name);
        return found ? found->GetObject().GetComponent<T>() : engine::Ref<T>();
    }

    /// Frames from now until the flag is set, or -1 after ten seconds.
    int FramesUntil(const bool& flag) {
        // The flag comes in by reference, so a callback that sets it during a frame ends the loop.
        // It is read only after a frame has run, so the smallest answer is 1.
        for (int frame = 1; frame <= 600; ++frame) {
            RunFrames();
            if (flag) return frame;
        }
        return -1;
    }

    /// The square images of a grid, row by row.
    static std::vector<std::vector<engine::Ref<engine::Image>>> Rows(const engine::Object& curtain) {
        std::vector<std::vector<engine::Ref<engine::Image>>> rows;
        for (engine::Transform* row : curtain.GetTransform().Find("Grid")->Children()) {
            rows.emplace_back();
            for (engine::Transform* square : row->Children()) {
                rows.back().push_back(square->GetObject().RequireComponent<engine::Image>());
            }
        }
        return rows;
    }
};

TEST_F(FaderAnimationsTest, TheLoadingCaptionGainsADotASecondOnlyWhileTheFadeInRuns) {
    // At one change a second, 4.5 seconds show five captions: four whole ones and a last one cut
    // short by the end of the fade.
    const engine::Ref<engine::Object> curtain = Spawn(R"({
        "template": "templates/faders/black_screen.json",
        "overrides": { "Style": { "components": { "FaderBlackScreenAnimation": { "fadeTime": 4.5 } } } } })");
    RunFrames();
    const auto style = Find<FaderBlackScreenAnimation>(*curtain, "Style");
    const auto caption = Find<engine::Text>(*curtain, "Caption");
    style->HideImmediately();
    bool done = false;

    style->Show([&] { done = true; });
    std::vector<std::pair<std::string, int>> runs;  // Each caption and the frames it lasted.
    while (!done) {
        RunFrames();
        // Only the last caption is compared, so the plain one that returns after three dots gets a
        // run of its own instead of adding to the first.
        if (runs.empty() || runs.back().first != caption->GetText()) runs.emplace_back(caption->GetText(), 0);
        ++runs.back().second;
    }
    const std::string last = caption->GetText();
    Advance(2);

    ASSERT_GE(runs.size(), 5u);
    for (size_t i = 1; i < runs.size(); ++i) {
        // The word without dots has 7 letters, so a caption of 9 characters has 2 dots. After 3
        // dots the next count is (10 - 7 + 1) % 4 = 0.
        const size_t dots = runs[i].first.size() - 7;
        EXPECT_EQ(runs[i].first, "Loading" + std::string(dots, '.'));
        EXPECT_EQ(dots, (runs[i - 1].first.size() - 7 + 1) % 4) << "one dot more, or none after three";
        // The last run ends with the fade and not with a full second, so its length is not
        // checked.
        if (i + 1 < runs.size()) {
            EXPECT_NEAR(runs[i].second, 60, 1) << runs[i].first;
        }
    }
    EXPECT_EQ(caption->GetText(), last) << "the caption holds still once the fade is over";
}

TEST_F(FaderAnimationsTest, TenLogosWithTheDefaultsCallBackTwoSecondsAfterShow) {
    std::string children;
    std::string names;
    for (int i = 0; i < 10; ++i) {
        children += fmt::format(R"({}{{ "name": "Logo{}", "scale": 0 }})", i ? "," : "", i);
        names += fmt::format(R"({}"Logo{}")", i ? "," : "", i);
    }
    const engine::Ref<engine::Object> logos = Spawn(
        fmt::format(R"({{ "components": {{ "FaderLogosScaleAnimation": {{ "items": [{}] }} }}, "children": [{}] }})",
                    names, children));
    bool done = false;

    logos->RequireComponent<FaderLogosScaleAnimation>()->Show([&] { done = true; });

    // If the callback never comes, the -1 makes a small negative time, far from two seconds, so
    // that case fails here too.
    EXPECT_NEAR(FramesUntil(done) * FrameTime, 2.f, 1.5f * FrameTime);
    EXPECT_EQ(logos->GetTransform().Find("Logo9")->LocalScale(), engine::Vec3(1));
}

TEST_F(FaderAnimationsTest, ACircleThatFadesOutEndsItsShowAtTheAlphaItBeganWith) {
    // Both images begin with an alpha of hex 40, which is 64 of 255 or about 0.25. Only the flash
    // has showFadeOut, so the disc is the contrast: it ends at 1.
    const engine::Ref<engine::Object> circle = Spawn(R"({
        "components": { "FaderCircleAnimation": { "animationItems": [
            { "image": "Flash", "showScaleSize": 3, "showFadeOut": true, "showFadeDuration": 0.4 },
            { "image": "Disc", "showScaleSize": 2, "showFadeDuration": 0.4 } ] } },
        "children": [
            { "name": "Flash", "scale": 0, "components": { "RectTransform": {}, "Image": { "color": "#ffffff40" } } },
            { "name": "Disc", "scale": 0, "components": { "RectTransform": {}, "Image": { "color": "#ffffff40" } } }
        ] })");
    const auto flash = Find<engine::Image>(*circle, "Flash");
    const auto disc = Find<engine::Image>(*circle, "Disc");
    bool done = false;
    float brightest = 0;

    circle->RequireComponent<FaderCircleAnimation>()->Show([&] { done = true; });
    while (!done && engine::Clock::Time() < 2) {
        RunFrames();
        // The peak has to be recorded on the way, since a flash that never lit up would also end
        // at 0.25.
        brightest = std::max(brightest, flash->Alpha());
    }

    ASSERT_TRUE(done);
    EXPECT_GT(brightest, 0.9f);
    EXPECT_NEAR(flash->Alpha(), 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(disc->Alpha(), 1);
    EXPECT_EQ(flash->GetTransform().LocalScale(), engine::Vec3(3));
}

TEST_F(FaderAnimationsTest, AHideOfTheCloudsDuringTheirShowCallsOnlyTheHideBack) {
    const auto controller = SpawnCurtain("templates/faders/cloud.json");
    RunFrames();
    const auto clouds = Find<FaderCloudAnimation>(controller->GetObject(), "Style");
    clouds->HideImmediately();
    int shows = 0;
    int hides = 0;

    clouds->Show([&] { ++shows; });
    // After 0.3 seconds the show is still running, so the hide cuts it off; the two seconds after
    // that give a show callback that was not dropped time to arrive.
    Advance(0.3f);
    clouds->Hide([&] { ++hides; });
    Advance(2);

    EXPECT_EQ(shows, 0);
    EXPECT_EQ(hides, 1);
    for (const char* cloud : {"Left1", "Left5", "Right1", "Right5"}) {
        EXPECT_EQ(Find<engine::RectTransform>(controller->GetObject(), cloud)->AnchoredPosition().x, 0)
            << cloud << " went back beyond the edge";
    }
}

TEST_F(FaderAnimationsTest, TheSquareGridFitsTheScreenAndStartsItsBatchesOneFrameApart) {
    engine::App().screen.width = 1080;
    engine::App().screen.height = 1920;
    for (const char* file : {"wave_square", "random_square"}) {
        SCOPED_TRACE(file);
        const auto controller = SpawnCurtain(fmt::format("templates/faders/{}.json", file));
        RunFrames(2);
        const auto rows = Rows(controller->GetObject());
        ASSERT_EQ(rows.size(), 19u);
        EXPECT_EQ(rows[0].size(), 11u);
        bool done = false;

        // 9.5 squares a frame round to 10: square 0 alone, then 20 frames of 10 and one of 8.
        controller->Hide([&] { done = true; });

        // 19 rows of 11 are 209 squares, and 1 + 20 * 10 + 8 is 209, so the last batch starts in
        // frame 21.
        EXPECT_EQ(FramesUntil(done), 21);
        controller->GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(FaderAnimationsTest, SquaresMakeACheckerboardAndFadeTwoAFrameOnFiveRows) {
    engine::App().screen.width = 540;
    engine::App().screen.height = 500;
    const auto controller = SpawnCurtain("templates/faders/wave_square.json");
    RunFrames(2);
    const auto rows = Rows(controller->GetObject());
    ASSERT_EQ(rows.size(), 5u);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            EXPECT_EQ(rows[r][c]->GetObject().Name(), (r + c) % 2 == 0 ? "TileDark" : "TileLight") << r << ", " << c;
        }
    }
    // A square that has finished still has an alpha below 1, so the count can only grow: 3 after
    // the first frame and 9 after the fourth.
    const auto fading = [&] {
        int count = 0;
        for (const auto& row : rows)
            count +=
                static_cast<int>(std::ranges::count_if(row, [](const auto& square) { return square->Alpha() < 1; }));
        return count;
    };

    // Half of five rows is 2.5, which becomes 2, while half of 19 is 9.5, which becomes 10: a half
    // goes to the even neighbour.
    controller->Hide();

    // 2.5 rounds to 2: the first square alone, then two more each frame.
    for (int frame = 1; frame <= 4; ++frame) {
        RunFrames();
        EXPECT_EQ(fading(), 1 + 2 * frame) << "frame " << frame;
    }
}

TEST_F(FaderAnimationsTest, WaveStripesRoundUpAndAlternateTheirFillOrigins) {
    struct Row {
        float waveCount;
        std::vector<engine::FillOrigin> origins;
    };
    using enum engine::FillOrigin;
    // The stripes go through the three prefabs in turn, and the origins start over with them:
    // stripe 3, counted from 0, uses the first prefab again and is Right after a Right, where
    // plain alternation would give Left. A count of 2.5 makes three stripes and 0 makes none.
    for (const Row& row : {Row{2.5f, {Right, Left, Right}}, Row{5, {Right, Left, Right, Right, Left}}, Row{0, {}}}) {
        const engine::Ref<engine::Object> wave = Spawn(fmt::format(R"({{
            "components": {{ "FaderWaveAnimation": {{
                "wavePrefabs": ["templates/faders/parts/stripe_cyan.json", "templates/faders/parts/stripe_navy.json",
                                "templates/faders/parts/stripe_cyan.json"],
                "waveParrent": "Stripes", "waveCount": {}, "loadingText": "Caption" }} }},
            "children": [
                {{ "name": "Stripes", "components": {{ "RectTransform": {{}}, "VerticalLayoutGroup": {{}} }} }},
                {{ "name": "Caption", "components": {{ "CanvasGroup": {{}} }} }} ] }})",
                                                                   row.waveCount));
        std::vector<engine::FillOrigin> origins;
        // No frame has run since the spawn, so the stripes have to be there as soon as the object
        // is.
        for (engine::Transform* stripe : wave->GetTransform().Find("Stripes")->Children()) {
            const auto image = stripe->GetObject().RequireComponent<engine::Image>();
            EXPECT_EQ(image->Type(), engine::ImageType::Filled);
            origins.push_back(image->GetFillOrigin());
        }
        EXPECT_EQ(origins, row.origins) << row.waveCount << " stripes";
    }
}

TEST_F(FaderAnimationsTest, AfterHideImmediatelyTheLowerPictureOfUpToDownStaysOff) {
    const auto controller = SpawnCurtain("templates/faders/up_to_down.json");
    RunFrames();
    const auto style = Find<FaderUpToDownAnimation>(controller->GetObject(), "Style");
    const engine::Ref<engine::Object> lower = controller->GetObject().GetTransform().Find("Lower")->GetObject();
    ASSERT_TRUE(lower->IsActiveSelf());

    // The immediate hide has to come first; the full hide and show after it get a second each to
    // bring the picture back, which they must not do.
    style->HideImmediately();
    style->Hide({});
    Advance(1);
    style->Show({});
    Advance(1);

    EXPECT_FALSE(lower->IsActiveSelf());
}

}  // namespace
