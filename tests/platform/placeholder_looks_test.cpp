/*
 * Checks the advertisement card and banner through the user interface: the texts they show, the
 * area they cover and who receives a tap. Taps are posted as pointer input and handled in the next
 * frame, so they take the same way through the event system as a player's. A full-screen game
 * button behind the advertisements counts the taps that get past them. The tests depend on the
 * window size set in the constructor, since tap points and the strip's height follow from it.
 */
#include <fmt/format.h>

#include "engine/input/pointer_input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/local/placeholder_ads.h"
#include "support/engine_test.h"

using platform::AdFormat;
using platform::AdInfo;
using platform::PlaceholderAds;

/// The placeholder's card and banner as a player meets them: on screen, by taps.
class PlaceholderLooksTest : public EngineTest {
protected:
    PlaceholderLooksTest() {
        engine::App().screen = engine::Screen::OfWindow(540, 960);
        ads.rewarded.OnRewardReceived.Subscribe(engine::Lifetime::Forever(),
                                                [this](const std::string&, const AdInfo&) { ++rewards; });
    }

    void ShowCard(AdFormat format = AdFormat::Rewarded) {
        ads.Load(format, "unit");
        // Loading is answered in a later frame, and Show needs the loaded advertisement.
        RunFrames(2);
        ads.Show(format, "unit", "rew_revive");
        RunFrames();
        ASSERT_TRUE(ads.ShownCard());
    }

    /// A game screen behind the advertisements: one button over the whole screen that counts its clicks.
    void SpawnGame() {
        Spawn(R"({"name": "Game", "components": {"RectTransform": {},
            "Canvas": {}}, "children": [{"name": "GameButton", "components": {"RectTransform": {"anchorMin": 0,
            "anchorMax": 1, "sizeDelta": 0}, "Image": {}, "Button": {}}}]})");
        engine::FindObject("GameButton")
            ->GetComponent<engine::Button>()
            ->OnClick.Subscribe(engine::Lifetime::Forever(), [this] { ++gameClicks; });
    }

    void Tap(engine::Vec2 point) {
        engine::PointerInput::Post(engine::PointerInput::Phase::Down, point);
        // Down and up are posted together, and the frame that follows handles both, so a click has
        // been counted when this returns.
        engine::PointerInput::Post(engine::PointerInput::Phase::Up, point);
        RunFrames();
    }

    void TapObject(const std::string& name) {
        const engine::Ref<engine::Object> object = engine::FindObject(name);
        ASSERT_TRUE(object) << name;
        // Asked first, so that a button which cannot be reached is reported by name and not as a
        // missing effect later on.
        ASSERT_TRUE(engine::EventSystem::CanTap(*object)) << name;
        Tap(engine::EventSystem::ScreenCenter(*object));
    }

    static std::string TextOf(const std::string& name) {
        const engine::Ref<engine::Object> object = engine::FindObject(name);
        // A missing object gives an empty text, which fails the comparison instead of crashing. An
        // object that is found must have a Text.
        return object ? object->GetComponent<engine::Text>()->GetText() : "";
    }

    static engine::Vec2 ScreenSize() { return engine::App().screen.Size(); }

    PlaceholderAds ads;
    int rewards = 0;
    int gameClicks = 0;
};

TEST_F(PlaceholderLooksTest, TheCardTakesEveryTouchUntilItIsClosed) {
    SpawnGame();
    ShowCard();
    const engine::Vec2 size = ScreenSize();
    // The middle and three corners, two pixels in from the edges, so that a card short of the full
    // screen would let a tap through.
    for (const engine::Vec2 point : {size / 2.f, engine::Vec2(2, 2), size - 2.f, engine::Vec2(2, size.y - 2)}) {
        Tap(point);
    }
    EXPECT_EQ(gameClicks, 0);

    TapObject("CloseAdButton");
    EXPECT_FALSE(ads.ShownCard());
    // The same point as before now reaches the game, which shows that it was the card that held
    // the taps back.
    Tap(size / 2.f);
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(PlaceholderLooksTest, ClosedEarlyFromItsButtonItGrantsNothing) {
    ShowCard();
    Advance(ads.countdownSeconds - 1);
    EXPECT_EQ(TextOf("Countdown"), "Reward in 1 s");
    // Fetched while the card is up; the reference must still be valid afterwards, because closing
    // hides the object and does not destroy it.
    const engine::Ref<engine::Object> card = engine::FindObject("[PlaceholderAdCard]");
    TapObject("CloseAdButton");
    // A whole countdown passes after closing, so a timer still running would grant its reward
    // here.
    Advance(ads.countdownSeconds);

    EXPECT_EQ(rewards, 0);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->IsActiveSelf());
}

TEST_F(PlaceholderLooksTest, TheCardCountsDownInWholeSecondsAndSaysWhenTheRewardIsEarned) {
    ShowCard();
    EXPECT_EQ(TextOf("Kind"), "Rewarded advertisement");
    EXPECT_EQ(TextOf("Countdown"), "Reward in 5 s");
    // With 3.5 s left the text says 4: seconds are rounded up, so 0 is not shown while time
    // remains.
    Advance(1.5f);
    EXPECT_EQ(TextOf("Countdown"), "Reward in 4 s");
    Advance(ads.countdownSeconds);
    EXPECT_EQ(TextOf("Countdown"), "Reward earned!");
    EXPECT_EQ(rewards, 1);
    ads.Close();
    RunFrames();

    // An interstitial uses the same text objects but promises no reward, neither during the
    // countdown nor at its end.
    ShowCard(AdFormat::Interstitial);
    EXPECT_EQ(TextOf("Kind"), "Interstitial advertisement");
    EXPECT_EQ(TextOf("Countdown"), "5 s");
    Advance(ads.countdownSeconds + 0.5f);
    EXPECT_EQ(TextOf("Countdown"), "Finished");
}

TEST_F(PlaceholderLooksTest, OneCardIsMadeWhenFirstNeededAndLivesAcrossSceneLoads) {
    RunFrames();
    // The object is created by the first show, not along with the advertisements.
    EXPECT_FALSE(engine::FindObject("[PlaceholderAdCard]"));
    ShowCard();
    const engine::Ref<engine::Object> card = engine::FindObject("[PlaceholderAdCard]");
    ASSERT_TRUE(card);
    // Loading a scene while the card is open must neither destroy nor hide it.
    engine::Scenes::Load("ui_test");
    RunFrames(2);
    EXPECT_TRUE(card->IsActive());
    ads.Close();
    RunFrames();

    ShowCard();
    // The second show brings back the very same object.
    EXPECT_EQ(engine::FindObject("[PlaceholderAdCard]"), card);
}

TEST_F(PlaceholderLooksTest, TheBannerFillsTheStripKeptForItWhateverTheScreen) {
    struct Case {
        // The heights are listed row by row because they are no fixed share of the screen: 64 of
        // 640 is a tenth, 128 of 960 more than an eighth.
        int width, height, stripPixels;
    };
    ads.CreateBanner("banner");
    ads.SetBannerBackground("banner", engine::Color::FromBytes(250, 240, 200));
    // Shown once, ahead of the loop. The rows change nothing but the window, so the strip has to
    // follow a new size by itself.
    ads.ShowBanner("banner");
    for (const Case& row :
         {Case{540, 960, 128}, Case{360, 640, 64}, Case{1080, 1920, 192}, Case{720, 1600, 144}, Case{360, 900, 96}}) {
        SCOPED_TRACE(fmt::format("{} x {}", row.width, row.height));
        engine::App().screen = engine::Screen::OfWindow(row.width, row.height);
        // The strip takes its new size during a frame, so its rectangle is read after one.
        RunFrames();
        const engine::Ref<engine::Object> strip = engine::FindObject("Strip");
        ASSERT_TRUE(strip);
        const engine::Rect rect = strip->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_NEAR(rect.y, 0, 0.01);
        EXPECT_NEAR(rect.height, row.stripPixels, 0.01);
        EXPECT_NEAR(rect.width, row.width, 0.01);
        EXPECT_EQ(strip->GetComponent<engine::Image>()->GetColor(), ads.BannerBackground());
    }
}

TEST_F(PlaceholderLooksTest, TheBannerTakesTouchesInItsStripAloneAndGoesWhenHidden) {
    SpawnGame();
    ads.CreateBanner("banner");
    ads.ShowBanner("banner");
    RunFrames();
    const engine::Vec2 size = ScreenSize();
    // The height listed for the 540 x 960 window in the test above, which is the size the
    // constructor sets.
    const float strip = 128;
    Tap({size.x / 2, strip - 2});
    EXPECT_EQ(gameClicks, 0);
    // Four pixels higher than the last tap and just outside the strip, so the game gets it.
    Tap({size.x / 2, strip + 2});
    EXPECT_EQ(gameClicks, 1);

    ads.HideBanner("banner");
    RunFrames();
    // Where the banner swallowed the first tap, the game now receives it.
    Tap({size.x / 2, strip - 2});
    EXPECT_EQ(gameClicks, 2);
    EXPECT_FALSE(engine::FindObject("[PlaceholderBanner]"));
}
