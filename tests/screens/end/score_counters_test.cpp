/*
 * Runs the gallery's two score counters and compares the text they show with the coins they pay. A
 * count passes through a delay, about one second of counting and then a flight of coins, and the
 * balance changes when the coins land. The tests stop the clock between these stages, or start a
 * new count while an earlier one is still under way.
 */
#include "screens/end/end_gallery_fixture.h"
#include "screens/score/ui_level_score_bonus.h"

namespace {

using Varnel::UI::UILevelScore;
using Varnel::UI::UILevelScoreBonus;

/// The gallery's two counters, started as the reward screens start theirs.
class ScoreCountersTest : public EndGalleryTest {
protected:
    ScoreCountersTest() {
        score = engine::FindObject("GalleryScore")->RequireComponent<UILevelScore>();
        bonus = engine::FindObject("GalleryScoreBonus")->RequireComponent<UILevelScoreBonus>();
    }

    // The delay is given before the amount. A delay of 0 makes the count begin at once, so 1.05
    // seconds are enough to reach the final text.
    static void Start(UILevelScore& counter, float amount, float delay = 1) {
        counter.AnimateScore(delay);
        counter.SetScore(amount);
    }
    // The name of the text is a parameter so that the bonus counter's other two texts can be read
    // the same way.
    static std::string Shown(const UILevelScore& counter, std::string_view text = "ScoreText") {
        return counter.GetTransform().Find(text)->RequireComponent<engine::Text>()->GetText();
    }

    engine::Ref<UILevelScore> score;
    engine::Ref<UILevelScoreBonus> bonus;
};

TEST_F(ScoreCountersTest, ACountShowsZeroAtOnceCountsAfterItsDelayAndPaysWhenTheLastCoinLands) {
    // A text other than zero beforehand, so that the 0.0 below shows that starting a count resets
    // it.
    score->SetTextScore(42);
    Start(*score, 100);
    EXPECT_EQ(Shown(*score), "0.0");
    Advance(0.95f);
    EXPECT_EQ(Shown(*score), "0.0");
    Advance(0.5f);
    EXPECT_GT(score->TextScore(), 0);
    EXPECT_LT(score->TextScore(), 100);
    Advance(0.6f);
    EXPECT_EQ(Shown(*score), "100.0");
    // 2.2 seconds in all: the delay and the count are over, the flight is not.
    Advance(0.15f);
    EXPECT_EQ(Balance(), 0) << "the coins are still in flight";
    ASSERT_TRUE(engine::FindObject("FlyingCoin"));

    ASSERT_TRUE(AdvanceUntil([this] { return Balance() != 0; }, 3));
    EXPECT_EQ(Balance(), 100);
    EXPECT_FALSE(engine::FindObject("FlyingCoin")) << "every coin has landed";
}

TEST_F(ScoreCountersTest, EachCountPaysWhatItCountedToInWholeCoins) {
    // The text keeps the fraction but the payment drops it: 99.9 pays 99 and does not round up to
    // 100.
    Start(*score, 99.9f, 0);
    Advance(1.05f);
    EXPECT_EQ(Shown(*score), "99.9");
    Advance(3);
    EXPECT_EQ(Balance(), 99);

    // A second count begun while the first one's coins fly, as a rewarded offer does: each pays its own.
    Start(*score, 100, 0);
    Advance(1.05f);
    Start(*score, 200, 0);
    Advance(4);
    EXPECT_EQ(Shown(*score), "200.0");
    EXPECT_EQ(Balance(), 99 + 100 + 200);
}

TEST_F(ScoreCountersTest, OverlappingCountsEachPayOnce) {
    Start(*score, 50, 0);
    // Halfway through the first count. Its 50 coins must still be paid beside the second 50,
    // giving 100.
    Advance(0.5f);
    Start(*score, 50, 0);
    Advance(5);
    EXPECT_EQ(Balance(), 100);
}

TEST_F(ScoreCountersTest, TheBonusCounterShowsItsBonusAndTotalInTurnAndPaysOnlyTheScore) {
    for (const float factor : {0.f, 1.5f}) {
        const int before = Balance();
        Start(*bonus, 120, 0);
        // Set after the count has started but before time moves on. With 1.5 the total is 120 *
        // 1.5 = 180, yet the balance grows by 120 in both rounds.
        bonus->SetBonus(factor);
        EXPECT_EQ(bonus->Total(), 120 * factor);
        Advance(5);
        EXPECT_EQ(Shown(*bonus), "120.0");
        EXPECT_EQ(Shown(*bonus, "BonusText"), factor == 0 ? "0.0" : "1.5");
        EXPECT_EQ(Shown(*bonus, "TotalText"), factor == 0 ? "0.0" : "180.0");
        EXPECT_EQ(Balance(), before + 120) << factor;
    }
}

}  // namespace
