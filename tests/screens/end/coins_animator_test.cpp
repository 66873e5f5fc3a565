#include "screens/score/coins_animator.h"

#include "engine/core/application.h"
#include "support/engine_test.h"

namespace {

/// A coin fly without scatter toward a target 300 pixels of a 1080-wide screen away, at 1500 pixels a second with a
/// delay of 0.1 s before each flight: each coin waits its frames, scatters for 0.1 s and flies for 0.2 s plus the
/// delay.
class CoinsAnimatorTest : public EngineTest {
protected:
    void SpawnOn(int screenWidth) {
        engine::App().screen.width = screenWidth;
        const float w = CoinsAnimator::GetScreenWidthCoefficient();
        engine::Content::AddFile("templates/test_coin.json", R"({"name": "Coin"})");
        animator = Spawn(R"({"name": "Animator", "components": {"CoinsAnimator": {"target": "Target",
            "coinPrefab": "templates/test_coin.json", "popUpRadius": 0, "popUpTime": 0.1, "moveSpeed": 1500,
            "moveDelay": 0.1, "pupUpScaleFromTo": [0.5, 1]}},
            "children": [{"name": "Target"}]})")
                       ->RequireComponent<CoinsAnimator>();
        animator->GetTransform().Find("Target")->SetPosition({300 * w, 0, 0});
    }

    int Coins() const { return static_cast<int>(animator->GetTransform().Find("Target")->Children().size()); }

    engine::Ref<CoinsAnimator> animator;
};

TEST_F(CoinsAnimatorTest, TheCallbackRunsOnceAfterTheTenthCoinHasLandedOnEveryScreenWidth) {
    for (const int width : {1080, 2160}) {
        SpawnOn(width);
        int completions = 0;
        animator->Animate({0, 0, 0}, [&completions] { ++completions; });
        EXPECT_EQ(Coins(), 0) << "they come after the first wait, of a frame at least";
        RunFrames();
        EXPECT_EQ(Coins(), 10);
        // The tenth coin leaves ten frames after the first, and lands 0.4 s later.
        Advance(0.4f + 9 * FrameTime);
        EXPECT_EQ(completions, 0) << width;
        Advance(3 * FrameTime);
        EXPECT_EQ(completions, 1) << width;
        Advance(1);
        EXPECT_EQ(completions, 1) << width;
        EXPECT_EQ(Coins(), 0) << width;
        animator->GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(CoinsAnimatorTest, CoinsFlyWithoutACallbackAndFlightsOverlap) {
    SpawnOn(1080);
    int completions = 0;
    animator->Animate({0, 0, 0});
    Advance(0.2f);
    animator->Animate({0, 0, 0}, [&completions] { ++completions; });
    RunFrames();
    EXPECT_EQ(Coins(), 20);
    Advance(1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(CoinsAnimatorTest, AFlightThatItsObjectAbandonsNeverCallsBack) {
    SpawnOn(1080);
    int completions = 0;
    animator->Animate({0, 0, 0}, [&completions] { ++completions; });
    Advance(0.2f);
    animator->GetObject().SetActive(false);
    animator->GetObject().SetActive(true);
    Advance(1);
    EXPECT_EQ(completions, 0);
}

}  // namespace
