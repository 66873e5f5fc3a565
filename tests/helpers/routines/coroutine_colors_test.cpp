/*
 * Checks the colour and alpha fades on an image that begins red, both as a plain call and as links
 * of a chain. Time is advanced in fixed steps, so the halfway and final colours can be compared
 * exactly.
 */
#include "engine/ui/image.h"
#include "helpers/routines/coroutine_template.h"
#include "support/engine_test.h"

namespace Varnel::Helpers {
namespace {

using engine::Color;
using testing::ElementsAre;

/// Frames of a sixteenth of a second add up without rounding, and are below the longest frame.
constexpr float Step = 0.0625f;

class CoroutineColorsTest : public EngineTest {
protected:
    engine::Image& image = *Spawn(R"({"components": {"RectTransform": {}, "Image": {"color": "#ff0000"}}})")
                                ->GetComponent<engine::Image>();
};

TEST_F(CoroutineColorsTest, AnAlphaFadeKeepsTheColourAndEndsExactlyOnTheTarget) {
    std::vector<Color> colors;
    CoroutineTemplate::ChangeAlpha(image, 1, image, 0, [&] { colors.push_back(image.GetColor()); });
    RunFrames(8, Step);
    // Eight steps of 0.0625 s are half of the 1 s fade, so alpha has gone from 1 to 0.5.
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5f}));
    RunFrames(8, Step);

    // The completion callback ran once, and the image already had its final colour when it did.
    EXPECT_THAT(colors, ElementsAre(Color{1, 0, 0, 0}));
}

TEST_F(CoroutineColorsTest, AColourFadeStartsFromTheColourAtTheCallAlsoWhenChained) {
    const auto head = CoroutineTemplate::ChangeColor(image, true, 0.25f, image, Color{0, 0, 1, 1});
    // The argument is evaluated while the image is still red, so red is stored as the start
    // although the first link will have turned the image blue by the time this one runs.
    head->Then(CoroutineTemplate::ChangeColor(image, false, 0.25f, image, Color{0, 1, 0, 1}));
    // Four steps of 0.0625 s make up the 0.25 s of the first link.
    RunFrames(4, Step);
    EXPECT_EQ(image.GetColor(), (Color{0, 0, 1, 1}));

    // The second link starts from red, the colour at its call.
    while (image.GetColor() == Color{0, 0, 1, 1} && engine::Clock::Time() < 2) RunFrames(1, Step);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
    RunFrames(8, Step);
    EXPECT_EQ(image.GetColor(), (Color{0, 1, 0, 1}));

    // A duration of 0 reaches the target inside Start, without a frame and without a division by
    // the duration showing in the result.
    CoroutineTemplate::ChangeAlpha(image, false, 0, image, 0)->Start();
    EXPECT_EQ(image.GetColor(), (Color{0, 1, 0, 0}));
}

}  // namespace
}  // namespace Varnel::Helpers
