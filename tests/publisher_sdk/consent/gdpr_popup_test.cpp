/*
 * Checks which consent form appears and where its links lead, without going through taps.
 * CorvaskLocalization supplies the two link texts, GdprManager holds the consent and a fallback
 * link, and GdprPopup picks the form from these. The popup keeps itself in shared static state, so
 * a test reads the form through that instance.
 */
#include "publisher_sdk/consent/gdpr_popup.h"

#include "engine/scene/world.h"
#include "publisher_sdk/consent/gdpr_manager.h"
#include "publisher_sdk/localization/corvask_localization.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::ElementsAre;
using testing::IsEmpty;

class GdprPopupTest : public SdkTest {
protected:
    static void SetLinks(bool both) {
        LocalizationData terms;
        terms.code = "gdpr_term_of_use_link";
        terms.en = "https://example.test/terms";
        LocalizationData privacy;
        privacy.code = "gdpr_privacy_policy_link";
        privacy.en = "https://example.test/privacy";
        CorvaskLocalization::Setup(both ? std::vector{terms, privacy} : std::vector{terms});
    }

    // Empty both when there is no popup and when a popup shows no form.
    static std::string ShownForm() {
        const engine::Ref<GdprPopup> popup = GdprPopup::Statics().instance;
        return popup && popup->ShownForm() ? popup->ShownForm()->Name() : "";
    }
};

TEST_F(GdprPopupTest, ChoosesTheReleaseWindowOnlyWhenBothLinksAreLocalised) {
    SetLinks(true);
    GdprManager::init();
    EXPECT_EQ(ShownForm(), "ReleaseWindowWithAccept");
    EXPECT_EQ(GdprPopup::Statics().instance->GetObject().Name(), "[GdprPopup]");

    GdprPopup::Statics().instance->ClickAccept();
    EXPECT_TRUE(GdprManager::gdprConsent());
    EXPECT_EQ(ads->userConsent, true);
    EXPECT_FALSE(GdprPopup::Statics().instance);

    // Two things changed: one link is missing, which selects the test window, and consent has been
    // given, which offers Close in place of Accept.
    SetLinks(false);
    GdprPopup::ShowPopup();
    EXPECT_EQ(ShownForm(), "TestWindowWithClose");
}

TEST_F(GdprPopupTest, AUserUnderTheLawGetsTheMediationFlowInstead) {
    ads->userUnderGdpr = true;
    GdprPopup::ShowPopup();
    EXPECT_EQ(ads->consentFlows, 1);
    EXPECT_FALSE(GdprPopup::Statics().instance);
}

TEST_F(GdprPopupTest, OpensLocalisedLinksAndNothingForAnEmptyOne) {
    SetLinks(true);
    GdprPopup::OpenURL("gdpr_privacy_policy_link");
    GdprPopup::OpenURL("https://example.test/other");
    SetLinks(false);
    // With neither a localised text nor a fallback nothing opens, so three links result from five
    // calls.
    GdprPopup::OpenURL("gdpr_privacy_policy_link");
    GdprManager::Statics().gdprPrivacyPolicyLink = "https://example.test/fallback";
    GdprPopup::OpenURL("gdpr_privacy_policy_link");
    GdprPopup::OpenURL("");

    EXPECT_THAT(links->opened, ElementsAre("https://example.test/privacy", "https://example.test/other",
                                           "https://example.test/fallback"));
}
