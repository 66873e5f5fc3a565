/*
 * Connects two buttons to the rewarded advertisement and the consent window, and shows the results
 * as text. Subscriptions last from OnEnable to OnDisable, while the consent text is written again
 * on each update.
 */
#include "publisher_sdk/ads/ad_gallery.h"

#include "engine/content/fields.h"
#include "publisher_sdk/ads/ad_controller.h"
#include "publisher_sdk/consent/gdpr_manager.h"
#include "publisher_sdk/consent/gdpr_popup.h"
#include "publisher_sdk/facade/corvask.h"

CONTENT_TYPE(AdGallery);

void AdGallery::Fields(engine::FieldList& fields) {
    fields.Required("rewardedButton", rewardedButton);
    fields.Required("consentButton", consentButton);
    fields.Required("outcome", outcome);
    fields.Required("consent", consent);
    fields.Optional("placement", placement);
}

void AdGallery::OnEnable() {
    rewardedButton->OnClick.Subscribe(this, &AdGallery::AskForRewarded);
    consentButton->OnClick.Subscribe(this, [] { CorvaskSpace::GdprPopup::ShowPopup(); });
}

void AdGallery::OnDisable() {
    for (const engine::Ref<engine::Button>& button : {rewardedButton, consentButton}) {
        // The button is tested first because it may already be gone when the gallery is disabled.
        if (button) button->OnClick.Unsubscribe(this);
    }
}

void AdGallery::OnUpdate() {
    consent->SetText(CorvaskSpace::GdprManager::gdprConsent() ? "Consent given" : "Consent not given");
}

void AdGallery::AskForRewarded() {
    // The front says nothing when no advertisement is ready, so the gallery asks first to tell the player.
    if (!Corvask::RewardedAvailable(placement)) {
        outcome->SetText("No rewarded advertisement is ready yet");
        return;
    }
    // Written before the request, so that a callback that runs at once is not overwritten.
    outcome->SetText("Watching a rewarded advertisement");
    // The callback holds the text and not the gallery, so it can still run after the gallery is
    // gone.
    const engine::Ref<engine::Text> shown = outcome;
    AdController::Instance()->TryShowRewarded(placement, [shown](bool rewarded) {
        if (shown) shown->SetText(rewarded ? "Reward earned" : "Closed early: no reward");
    });
}
