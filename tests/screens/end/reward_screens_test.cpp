/*
 * Works the gallery of end screens through its buttons and checks the coin balance, the texts and
 * the scene that result. One parameterised test takes three screens along the same no-thanks path,
 * while the others follow a rewarded offer, a count cut short, a late revival and repeated win
 * screens. Time moves when a test advances it, so the waits are chosen to fall on either side of a
 * delay, a count or a fade. Payments add up within a test, which is why several checks compare
 * with a balance read just before.
 */
#include "publisher_sdk/facade/corvask.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "screens/end/base_reward_lose_ui.h"
#include "screens/end/end_gallery_fixture.h"
#include "screens/end/revive_timer_ui.h"
#include "screens/end/shard_reward_controller_ui.h"
#include "screens/end/win_ui.h"

namespace {

using engine::Scenes;

// Each reward screen of the gallery with its show button, its no-thanks button and what leaving it pays besides the
// counter: the lose screens pay their consolation, the win screens nothing.
struct RewardScreen {
    const char* show;
    const char* noThanks;
    int consolation;
    int counted;  ///< What its counter pays once it has run.
};

class RewardScreensTest : public EndGalleryTest, public testing::WithParamInterface<RewardScreen> {};

TEST_P(RewardScreensTest, NoThanksShowsAfterItsDelayAndADoubleTapLeavesForTheMapPayingOnce) {
    const RewardScreen screen = GetParam();
    Tap(screen.show);
    Advance(3.8f);
    EXPECT_FALSE(IsActive(screen.noThanks)) << "no-thanks waits four seconds";
    Advance(0.4f);
    ASSERT_TRUE(CanTap(screen.noThanks));
    // Read after the counter's coins have landed, so that the last check measures the consolation
    // alone.
    const int before = Balance();
    EXPECT_EQ(before, screen.counted) << "the counter has counted and its coins have landed";

    // The second tap must find nothing left to pay: on the X3 lose screen a repeated consolation
    // would end at 300 coins instead of 200.
    DoubleClick(screen.noThanks);
    RunFrames(2);

    EXPECT_EQ(Scenes::CurrentName(), "map");
    EXPECT_EQ(Balance(), before + screen.consolation);
}

// The numbers are the consolation, then the counted amount. The balance therefore goes from 100 to
// 200 on the X3 lose screen, from 0 to 100 on the revive screen, and stays at 100 on the X3 win
// screen.
INSTANTIATE_TEST_SUITE_P(EachReward, RewardScreensTest,
                         testing::Values(RewardScreen{"ShowX3LoseButton", "X3LoseNoThanksButton", 100, 100},
                                         RewardScreen{"ShowReviveLoseButton", "ReviveLoseNoThanksButton", 100, 0},
                                         RewardScreen{"ShowX3WinButton", "X3WinNoThanksButton", 0, 100}));

TEST_F(EndGalleryTest, TheTripleOfferOnlyTicksUntilItIsRewardedAndThenCountsAndPaysTwoHundredMore) {
    Tap("ShowX3LoseButton");
    EXPECT_EQ(TextOf("GetX3RewardLoseUI", "ScoreText"), "0.0");
    Advance(3.5f);
    EXPECT_EQ(TextOf("GetX3RewardLoseUI", "ScoreText"), "100.0");
    EXPECT_EQ(Balance(), 100);
    EXPECT_FALSE(IsActive("X3LoseContinueButton"));

    Tap("X3LoseRewardButton");
    Advance(3);
    EXPECT_EQ(Balance(), 100) << "the offer is tied to no advertisement";

    Tap("RewardedButton");  // as a watched advertisement would
    EXPECT_TRUE(IsActive("X3LoseContinueButton"));
    EXPECT_FALSE(IsActive("X3LoseRewardButton"));
    EXPECT_FALSE(IsActive("X3LoseNoThanksButton"));
    // Long enough for the second count and the flight of its coins. That count starts afresh and
    // runs to 200, so the text reads 200.0 while the balance goes from 100 to 300.
    Advance(5);
    EXPECT_FALSE(IsActive("X3LoseNoThanksButton")) << "the rewarded state stopped its delay";
    EXPECT_EQ(TextOf("GetX3RewardLoseUI", "ScoreText"), "200.0");
    EXPECT_EQ(Balance(), 300) << "three times the first amount in all";

    Tap("X3LoseContinueButton");
    EXPECT_EQ(Balance(), 400) << "and the consolation";
    EXPECT_EQ(Scenes::CurrentName(), "map");
}

TEST_F(EndGalleryTest, AScoreHiddenWhileStillCountingIsPaidOnceAtOnce) {
    for (const float hiddenAfter : {0.3f, 1.2f}) {  // gone after the fade: during the delay, then the count
        const int before = Balance();
        Tap("ShowRewardWinButton");
        Advance(hiddenAfter);
        Tap("CloseScreenButton");
        Advance(0.6f);  // the fade-out
        EXPECT_EQ(Balance(), before + 100) << hiddenAfter;
        Advance(4);
        EXPECT_EQ(Balance(), before + 100) << "no coins fly to pay it again, " << hiddenAfter;
    }
}

TEST_F(EndGalleryTest, ARevivalThatComesAfterItsScreenWasLeftIsIgnoredEvenWhenTheScreenHasOpenedAgain) {
    Varnel::UI::LoseUI& lose = *engine::FindObject("ReviveLoseUI")->RequireComponent<Varnel::UI::LoseUI>();
    int revives = 0;
    lose.OnReviveActivate.Subscribe(engine::Lifetime::Forever(), [&revives] { ++revives; });
    for (const bool openedAgain : {false, true}) {
        // Showing an advertisement needs one that is ready, so each round waits up to 30 seconds
        // for it.
        ASSERT_TRUE(AdvanceUntil([] { return Corvask::RewardedAvailable(CorvaskConfig::REW_REVIVE); }, 30));
        Tap("ShowReviveLoseButton");
        Advance(1);
        Tap("ReviveLoseButton");
        ASSERT_TRUE(ads->ShownCard());
        lose.Hide();  // as a win would close it meanwhile
        // In the second round the screen is open when the reward arrives, so checking that it is
        // open would not be enough to reject a revival asked for before the hide.
        if (openedAgain) lose.Show();
        // Waits out the countdown before closing, so the advertisement has run its full time.
        Advance(ads->countdownSeconds + 0.2f);
        Tap("CloseAdButton");
        EXPECT_EQ(revives, 0) << openedAgain;
        EXPECT_EQ(lose.IsOpen(), openedAgain);
        // Leaves the screen closed at the end of both rounds, whichever way the round went.
        lose.HideInstant();
    }
}

TEST_F(EndGalleryTest, AWinScreenShownTwiceShowsOnlyItsOwnShardCards) {
    Tap("ShowX3WinButton");
    Tap("CloseScreenButton");
    Advance(0.6f);
    Tap("ShowRewardWinButton");
    Tap("CloseScreenButton");
    Advance(0.6f);
    Tap("ShowRewardWinButton");
    const auto win = engine::FindObject("GetRewardWinUI")->RequireComponent<Varnel::UI::WinUI>();
    // Cards kept from the first showing would make this four. The children are counted after a
    // further frame, the list at once.
    EXPECT_EQ(win->ShardRewardControllerUI()->ShardUis().size(), 2u);
    RunFrames();
    EXPECT_EQ(win->ShardRewardControllerUI()->GetTransform().Children().size(), 2u);
}

}  // namespace
