/*
 * Follows a rewarded placeholder advertisement from loading to closing through the events it
 * raises. The fixture turns the events into short words in one list, so a test can compare what
 * happened and in which order. Loads and shows are answered in a later frame, which is why the
 * helper runs one after each request. The reward hangs on the countdown alone: it is granted when
 * the time has run out with the card still open.
 */
#include "platform/local/placeholder_ads.h"

#include "support/engine_test.h"

using platform::AdFormat;
using platform::AdInfo;
using platform::PlaceholderAds;
using testing::ElementsAre;

class PlaceholderAdsTest : public EngineTest {
protected:
    PlaceholderAdsTest() {
        // Makes a handler that ignores its arguments and notes one word. It keeps the bare
        // pointer, which is fine for string literals since they live as long as the program.
        const auto note = [this](const char* what) {
            return [this, what](const std::string&, const AdInfo&) { heard.push_back(what); };
        };
        ads.rewarded.OnLoaded.Subscribe(engine::Lifetime::Forever(), note("loaded"));
        ads.rewarded.OnDisplayed.Subscribe(engine::Lifetime::Forever(), note("displayed"));
        ads.rewarded.OnRewardReceived.Subscribe(engine::Lifetime::Forever(), note("reward"));
        ads.rewarded.OnRevenuePaid.Subscribe(engine::Lifetime::Forever(), note("paid"));
        ads.rewarded.OnHidden.Subscribe(engine::Lifetime::Forever(), note("hidden"));
        ads.rewarded.OnLoadFailed.Subscribe(engine::Lifetime::Forever(),
                                            [this](const std::string&, const platform::AdError& error) {
                                                // The code becomes part of the word, so the lists
                                                // below check it too.
                                                heard.push_back("failed " + std::to_string(error.code));
                                            });
        ads.rewarded.OnDisplayFailed.Subscribe(
            engine::Lifetime::Forever(),
            [this](const std::string&, const platform::AdError&, const AdInfo&) { heard.push_back("not shown"); });
    }

    void LoadAndShow() {
        ads.Load(AdFormat::Rewarded, "unit");
        RunFrames();
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(ads.IsReady(AdFormat::Rewarded, "unit"));
        ads.Show(AdFormat::Rewarded, "unit", "rew_revive");
        RunFrames();
    }

    PlaceholderAds ads;
    std::vector<std::string> heard;
};

TEST_F(PlaceholderAdsTest, WatchedToTheEndItRewardsAndStaysUntilClosed) {
    LoadAndShow();
    // Half a second before the end nothing is granted yet; the 0.6 s below carry the countdown
    // over it.
    Advance(ads.countdownSeconds - 0.5f);
    EXPECT_FALSE(ads.ShownCard()->rewardGranted);
    EXPECT_GT(ads.ShownCard()->secondsLeft, 0);
    Advance(0.6f);
    ASSERT_TRUE(ads.ShownCard());
    EXPECT_TRUE(ads.ShownCard()->rewardGranted);
    ads.Close();

    EXPECT_FALSE(ads.ShownCard());
    // Showing uses the advertisement up, so the unit has to be loaded again.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    EXPECT_THAT(heard, ElementsAre("loaded", "displayed", "reward", "paid", "hidden"));
}

TEST_F(PlaceholderAdsTest, ClosedEarlyItGrantsNothing) {
    LoadAndShow();
    Advance(1);
    ads.Close();
    // Runs the full countdown after closing, to catch a reward or payment that arrives late.
    Advance(ads.countdownSeconds);
    EXPECT_THAT(heard, ElementsAre("loaded", "displayed", "hidden"));
}

TEST_F(PlaceholderAdsTest, FailsLoadsAndShowsThatCannotBeServed) {
    ads.failLoads = true;
    ads.Load(AdFormat::Rewarded, "unit");
    ads.Load(AdFormat::Rewarded, "");
    RunFrames();
    // Nothing has been loaded, so the request is answered with a failed display and no card
    // appears.
    ads.Show(AdFormat::Rewarded, "unit", "rew_revive");
    RunFrames();
    EXPECT_FALSE(ads.ShownCard());
    EXPECT_THAT(heard, ElementsAre("failed 204", "failed 204", "not shown"));
}

TEST_F(PlaceholderAdsTest, TheCountdownStandsStillInTheBackground) {
    LoadAndShow();
    launch->SetInBackground(true);
    // One frame of 60 s, more than enough to finish the countdown if background time counted.
    RunFrames(1, 60);
    launch->SetInBackground(false);
    // A frame back in the foreground, where time missed in the background would otherwise be made
    // up.
    RunFrames();
    EXPECT_FALSE(ads.ShownCard()->rewardGranted);
}
