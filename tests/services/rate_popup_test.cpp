/*
 * Tests the rating dialog: its stars and submit button, its independence from paused tweens, and
 * its automatic opening three minutes into a launch. The dialog tests open it through the
 * controller without launching the game, while the launch tests run the game's frames and wait for
 * it. That the dialog was shown is remembered across launches, so the test that opens it several
 * times clears the preferences before each round.
 */
#include "app/launch.h"
#include "engine/input/pointer_input.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "platform/local/recorded_links.h"
#include "platform/service.h"
#include "services/rate_popup/custom_rate_popup_ui.h"
#include "services/rate_popup/rate_popup_controller.h"
#include "support/engine_test.h"

namespace {

using Varnel::Features::RatePopup::CustomRatePopupUI;
using Varnel::Features::RatePopup::RatePopupController;

engine::Ref<CustomRatePopupUI> Popup() {
    return engine::FindComponent<CustomRatePopupUI>();
}

class RatePopupTest : public EngineTest {
protected:
    /// Opens the dialog as the game does, and waits until it takes taps.
    engine::Ref<CustomRatePopupUI> OpenPopup() {
        RatePopupController::Initialize();
        RatePopupController::ShowRatePopup();
        // The opening takes a moment in which taps don't count, hence the wait of up to a second.
        // This is an EXPECT because GoogleTest's ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_TRUE(AdvanceUntil([] { return engine::EventSystem::CanTap(*engine::FindObject("SubmitButton")); }, 1));
        return Popup();
    }

    static std::vector<std::string> OpenedAddresses() {
        return dynamic_cast<platform::RecordedLinks&>(platform::Service<platform::Links>::Get()).opened;
    }
};

TEST_F(RatePopupTest, SubmitOpensTheStorePageOnlyForFourOrFiveStars) {
    // Zero stands for submitting without touching a star, which closes the dialog like one to
    // three stars do.
    for (int stars = 0; stars <= 5; ++stars) {
        engine::Preferences::DeleteAll();
        const auto popup = OpenPopup();
        // The record of opened links may still hold those of earlier rounds, so the growth is
        // checked and not the total.
        const size_t openedBefore = OpenedAddresses().size();
        if (stars > 0) Tap(fmt::format("Star{}", stars));
        EXPECT_EQ(popup->Rating(), stars);
        Tap("SubmitButton");
        Advance(0.5f);

        EXPECT_FALSE(Popup()) << stars << " stars";
        const std::vector<std::string> opened = OpenedAddresses();
        if (stars >= 4) {
            ASSERT_EQ(opened.size(), openedBefore + 1) << stars << " stars";
            EXPECT_EQ(opened.back(), "https://play.google.com/store/apps/details?id=com.varnel.parapet");
        } else {
            EXPECT_EQ(opened.size(), openedBefore) << stars << " stars";
        }
    }
}

TEST_F(RatePopupTest, ALaterTapOnAnEarlierStarLowersTheRatingAndEmptiesTheStarsAfterIt) {
    OpenPopup();
    Tap("Star4");
    Tap("Star2");

    EXPECT_EQ(Popup()->Rating(), 2);
    // After the taps on 4 and 2, stars 1 and 2 must be full and 3 to 5 empty, in the sprite as
    // well as in the animator's flag.
    for (int star = 1; star <= 5; ++star) {
        const engine::Ref<engine::Object> button = engine::FindObject(fmt::format("Star{}", star));
        const auto icon = button->GetTransform().Find("Icon")->RequireComponent<engine::Image>();
        const std::string expected = star <= 2 ? "star_full" : "star_empty";
        EXPECT_THAT(icon->GetSprite()->ContentPath(), testing::HasSubstr(expected)) << "star " << star;
        EXPECT_EQ(button->RequireComponent<engine::Animator>()->GetBool("Active"), star <= 2) << "star " << star;
    }
}

TEST_F(RatePopupTest, TheBattlesPauseDoesNotFreezeTheDialog) {
    RatePopupController::Initialize();
    RatePopupController::ShowRatePopup();
    RunFrames(2);
    // Strikes two frames after the call, while the dialog is still opening.
    engine::Tweens::PauseAll();

    ASSERT_TRUE(AdvanceUntil([] { return engine::EventSystem::CanTap(*engine::FindObject("RateLaterButton")); }, 1));
    Tap("RateLaterButton");
    // Pauses once more, since the first call came before the tap and the closing must get through
    // a pause too.
    engine::Tweens::PauseAll();
    EXPECT_TRUE(AdvanceUntil([] { return !Popup(); }, 1));
}

/// The whole game, launched as the program launches it, on frames of a tenth of a second.
class RatePopupLaunchTest : public EngineTest {
protected:
    void Play(float seconds) {
        // The division can land just beside a whole number, so it is rounded: 1.5 seconds make 15
        // frames.
        for (int frame = engine::RoundToInt(seconds / 0.1f); frame > 0; --frame) launch->RunFrame(0.1f);
    }
};

TEST_F(RatePopupLaunchTest, OpensThreeMinutesIntoALaunchOnceForEachInstallation) {
    LaunchGame(*launch);
    // One second short of the 180 at which the dialog is due.
    Play(179);
    EXPECT_FALSE(Popup());
    // A launch that ends before three minutes leaves the next one to wait its own three minutes.
    Relaunch();
    LaunchGame(*launch);
    Play(179);
    EXPECT_FALSE(Popup());
    // Brings this launch to 180.5 seconds. Had the 179 seconds of the launch before been counted,
    // the dialog would have opened long ago.
    Play(1.5f);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(RatePopupController::IsRatePopupShown());
    // The object that waits for the time is gone once it has done its work.
    EXPECT_FALSE(engine::FindObject("[RatePopupAutoShower]"));
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), testing::Contains("RatePopup: Showing Rate Popup window..."));

    // Closing the game with the dialog still open counts as shown.
    Relaunch();
    LaunchGame(*launch);
    // Once the dialog has been shown, a launch doesn't even create the waiting object, and 200
    // seconds, well past the three minutes, bring nothing up.
    EXPECT_FALSE(engine::FindObject("[RatePopupAutoShower]"));
    Play(200);
    EXPECT_FALSE(Popup());
}

}  // namespace
