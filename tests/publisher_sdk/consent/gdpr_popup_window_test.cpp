/*
 * Works the consent window by posted touches over a game button that fills the screen. The
 * constructor places that button, a test opens the popup and runs frames, and CanTap then tells
 * which layer receives a touch. This covers what direct calls to GdprPopup cannot: that the window
 * blocks the game while a form shows and lets touches through afterwards.
 */
#include "engine/input/pointer_input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "publisher_sdk/consent/gdpr_manager.h"
#include "publisher_sdk/consent/gdpr_popup.h"
#include "publisher_sdk/localization/corvask_localization.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::ElementsAre;

/// The consent window as a player meets it: over the game, worked by taps.
class GdprPopupWindowTest : public SdkTest {
protected:
    GdprPopupWindowTest() {
        Spawn(R"({"name": "Game", "components": {"RectTransform": {}, "Canvas": {}}, "children": [{"name":
            "GameButton", "components": {"RectTransform": {"anchorMin": 0, "anchorMax": 1, "sizeDelta": 0},
            "Image": {}, "Button": {}}}]})");
        // Frames run before the popup opens, so the game's button is already laid out beneath it.
        RunFrames();
    }

    // False for an object that does not exist as well as for one that is covered, so false alone
    // does not prove the object is there.
    static bool CanTap(const std::string& name) {
        const engine::Ref<engine::Object> object = engine::FindObject(name);
        return object && engine::EventSystem::CanTap(*object);
    }

    void TapObject(const std::string& name) {
        ASSERT_TRUE(CanTap(name)) << name;
        const engine::Vec2 centre = engine::EventSystem::ScreenCenter(*engine::FindObject(name));
        // Down and up land on the same point and are handled in the frames that follow, which
        // makes them one tap.
        engine::PointerInput::Post(engine::PointerInput::Phase::Down, centre);
        engine::PointerInput::Post(engine::PointerInput::Phase::Up, centre);
        RunFrames();
    }

    static std::string ShownForm() {
        const engine::Ref<GdprPopup> popup = GdprPopup::Statics().instance;
        return popup && popup->ShownForm() ? popup->ShownForm()->Name() : "";
    }
};

TEST_F(GdprPopupWindowTest, AcceptingFromTheWindowStoresConsentAndGivesTheGameItsTouchesBack) {
    GdprPopup::ShowPopup();
    RunFrames();
    EXPECT_EQ(ShownForm(), "TestWindowWithAccept");
    EXPECT_FALSE(CanTap("GameButton"));
    // Before consent there is no way out but accepting.
    EXPECT_FALSE(CanTap("ConsentCloseButton"));

    TapObject("ConsentAcceptButton");

    EXPECT_TRUE(GdprManager::gdprConsent());
    EXPECT_EQ(ads->userConsent, true);
    // The whole popup is gone, not just its form.
    EXPECT_FALSE(engine::FindObject("[GdprPopup]"));
    EXPECT_TRUE(CanTap("GameButton"));
}

TEST_F(GdprPopupWindowTest, TheLinkButtonsOpenTheTwoLinksOfTheTexts) {
    LocalizationData terms{.code = "gdpr_term_of_use_link", .en = "https://example.test/terms"};
    LocalizationData privacy{.code = "gdpr_privacy_policy_link", .en = "https://example.test/privacy"};
    CorvaskLocalization::Setup({terms, privacy});
    GdprPopup::ShowPopup();
    RunFrames();
    ASSERT_EQ(ShownForm(), "ReleaseWindowWithAccept");

    TapObject("TermsLinkButton");
    TapObject("PrivacyLinkButton");

    EXPECT_THAT(links->opened, ElementsAre("https://example.test/terms", "https://example.test/privacy"));
    // Opening a link is not an answer, so the window stays.
    EXPECT_EQ(ShownForm(), "ReleaseWindowWithAccept");
}

TEST_F(GdprPopupWindowTest, OnceConsentIsGivenTheWindowClosesAndComesBackOnRequest) {
    // Stored before init, which then finds consent and shows no form.
    GdprManager::SaveGDPRConsent(true);
    GdprManager::init();
    RunFrames();
    // The window exists but shows no form, and then it must not stand in the game's way.
    ASSERT_TRUE(GdprPopup::Statics().instance);
    EXPECT_TRUE(CanTap("GameButton"));

    GdprPopup::ShowPopup();
    RunFrames();
    EXPECT_EQ(ShownForm(), "TestWindowWithClose");
    TapObject("ConsentCloseButton");
    // Closing hides the form and leaves the consent as it was.
    EXPECT_EQ(ShownForm(), "");
    EXPECT_TRUE(CanTap("GameButton"));
    EXPECT_TRUE(GdprManager::gdprConsent());

    // A second round, because closing must not keep the window from opening again.
    GdprPopup::ShowPopup();
    RunFrames();
    EXPECT_EQ(ShownForm(), "TestWindowWithClose");
    EXPECT_FALSE(CanTap("GameButton"));
}
