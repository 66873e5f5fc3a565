/*
 * Keeps the full-screen card in step with `PlaceholderAds` by reading its `ShownCard` again at
 * every enable and update, so the component holds no countdown of its own. A click on the close
 * button goes to `PlaceholderAds::Close`, which ends the card.
 */
#include "platform/local/placeholder_ad_card.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "platform/local/placeholder_ads.h"

namespace platform {

void PlaceholderAdCard::Fields(engine::FieldList& fields) {
    fields.Required("kindLabel", kindLabel);
    fields.Required("countdownLabel", countdownLabel);
    fields.Required("hintLabel", hintLabel);
    fields.Required("closeButton", closeButton);
}

void PlaceholderAdCard::OnEnable() {
    closeButton->OnClick.Subscribe(this, [this] {
        if (ads) ads->Close();
    });
    Refresh();
}

void PlaceholderAdCard::OnDisable() {
    if (closeButton) closeButton->OnClick.Unsubscribe(this);
}

void PlaceholderAdCard::OnUpdate() {
    Refresh();
}

void PlaceholderAdCard::Refresh() {
    if (!ads || !ads->ShownCard()) {
        // Once off, the card relies on `ShowCardLook` to turn it on again.
        GetObject().SetActive(false);
        return;
    }
    const PlaceholderAds::Card& card = *ads->ShownCard();
    const bool rewarded = card.format == AdFormat::Rewarded;
    kindLabel->SetText(rewarded ? "Rewarded advertisement" : "Interstitial advertisement");
    // Whole seconds, rounded up, so the count reads 5 as the card appears and never 0 while it still runs.
    const int seconds = static_cast<int>(std::ceil(card.secondsLeft));
    // 4.2 seconds left reads as 5 and 0.3 as 1; only an exact 0, where `Countdown` clamps, leaves
    // this branch.
    if (seconds > 0) {
        countdownLabel->SetText(rewarded ? fmt::format("Reward in {} s", seconds) : fmt::format("{} s", seconds));
        hintLabel->SetText(rewarded ? "Closing it now earns no reward." : "You may close it at any time.");
    } else if (card.rewardGranted) {
        countdownLabel->SetText("Reward earned!");
        hintLabel->SetText("Close it to collect your reward.");
    } else {
        countdownLabel->SetText("Finished");
        hintLabel->SetText("You may close it now.");
    }
}

CONTENT_TYPE(PlaceholderAdCard);

}  // namespace platform
