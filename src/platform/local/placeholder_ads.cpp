/*
 * Plays the part of an advertisement service inside the process. `Load` queues a request, `Tick`
 * answers it at the start of a due frame and puts the unit in `ready`, and `Show` takes it from
 * there into `card`, which `Tick` then counts down until `Close` empties it. Outcomes reach the
 * game as events of the format concerned, either posted through `Later` or raised directly from
 * `Tick` and `Close`. The banner has its own state, apart from `ready` and `card`. The looks only
 * read this state, so it must be set before a look is turned on.
 */
#include "platform/local/placeholder_ads.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/instantiate.h"
#include "platform/local/placeholder_ad_card.h"
#include "platform/local/placeholder_banner.h"

namespace platform {

std::unique_ptr<AdMediation> AdMediation::MakeLocal() {
    return std::make_unique<PlaceholderAds>();
}

namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
    }
    return "";
}

}  // namespace

PlaceholderAds::PlaceholderAds() {
    engine::App().OnFrameBegin.Subscribe(scope, [this] { Tick(); });
}

void PlaceholderAds::Later(engine::Action action) {
    // The actions capture `this`, so they are posted with `scope`, the same lifetime that the
    // frame subscription uses.
    engine::App().Post(scope, std::move(action));
}

void PlaceholderAds::Initialize() {
    if (!initializes) return;
    Later([this] {
        // Set before the event, so that a handler that asks `IsInitialized` gets true.
        initialized = true;
        OnInitialized.Raise();
    });
}

void PlaceholderAds::Load(AdFormat format, const std::string& adUnit) {
    loads.emplace_back(format, adUnit);
    // With `loadFrames` at 1, a load in frame 10 is due in frame 11.
    pendingLoads.push_back({format, adUnit, engine::Clock::FrameNumber() + loadFrames});
}

bool PlaceholderAds::IsReady(AdFormat format, const std::string& adUnit) {
    return std::ranges::find(ready, std::pair(format, adUnit)) != ready.end();
}

void PlaceholderAds::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    const AdInfo info = InfoOf(format, adUnit, placement);
    const auto readyOne = std::ranges::find(ready, std::pair(format, adUnit));
    // A failed show leaves `ready` alone: a unit refused because another card is up can still be
    // shown after that card closes.
    if (failDisplays || card || readyOne == ready.end()) {
        AdError error{AdError::AdDisplayFailed, card ? "Another advertisement is showing" : "Nothing is loaded", {}};
        Later([this, format, adUnit, error, info] { EventsOf(format).OnDisplayFailed.Raise(adUnit, error, info); });
        return;
    }
    // One load pays for one show; the unit must be loaded again before the next.
    ready.erase(readyOne);
    card = Card{format, adUnit, placement, countdownSeconds, false};
    // The action carries its own copies of the unit and info, because the card may already be
    // closed when it runs.
    Later([this, format, adUnit, info] {
        EventsOf(format).OnDisplayed.Raise(adUnit, info);
        // An interstitial pays as it appears; a rewarded card pays when it has been watched.
        if (format == AdFormat::Interstitial) EventsOf(format).OnRevenuePaid.Raise(adUnit, info);
    });
    // Comes after `card` is set, since the look turns itself off when it finds no card.
    ShowCardLook();
}

void PlaceholderAds::Close() {
    if (!card) return;
    // The card is taken out and its look turned off before the event. A handler of `OnHidden` may
    // show the next advertisement at once: with `card` still set that show would fail, and turning
    // the look off afterwards would hide the new card.
    const Card closed = *std::exchange(card, std::nullopt);
    if (cardLook) cardLook->GetObject().SetActive(false);
    EventsOf(closed.format).OnHidden.Raise(closed.adUnit, InfoOf(closed.format, closed.adUnit, closed.placement));
}

void PlaceholderAds::Tick() {
    const int64_t frame = engine::Clock::FrameNumber();
    std::vector<PendingLoad> due;
    // Due loads move to a list of their own before any is answered, because a handler may call
    // `Load` again and so change `pendingLoads` during the loop. Such a new load waits for a later
    // tick, even with `loadFrames` at 0.
    std::erase_if(pendingLoads, [&](const PendingLoad& load) {
        if (load.dueFrame > frame) return false;
        due.push_back(load);
        return true;
    });
    for (const PendingLoad& load : due) AnswerLoad(load);
    if (card) Countdown();
}

void PlaceholderAds::AnswerLoad(const PendingLoad& load) {
    AdEvents& events = EventsOf(load.format);
    if (failLoads || load.adUnit.empty()) {
        AdError error{AdError::NoFill, "No fill", AdWaterfall{"Placeholder waterfall", 0, {}}};
        error.waterfall->responses.push_back(
            {"Placeholder", AdLoadState::FailedToLoad, 0, AdNetworkResponse::Error{AdError::NoFill, "No fill"}});
        events.OnLoadFailed.Raise(load.adUnit, error);
        return;
    }
    // A unit is held at most once per format. Loading it twice raises `OnLoaded` twice but allows
    // only one show.
    if (!IsReady(load.format, load.adUnit)) ready.emplace_back(load.format, load.adUnit);
    events.OnLoaded.Raise(load.adUnit, InfoOf(load.format, load.adUnit, ""));
}

void PlaceholderAds::Countdown() {
    // Stops a finished card here on later ticks, so the reward and its revenue are raised once.
    if (card->secondsLeft <= 0) return;
    card->secondsLeft = std::max(0.f, card->secondsLeft - engine::Clock::RealDelta());
    if (card->secondsLeft > 0 || card->format != AdFormat::Rewarded) return;
    card->rewardGranted = true;
    // Copied out of the card first: a handler of `OnRewardReceived` may call `Close`, which
    // empties `card` before the revenue event is raised.
    const AdInfo info = InfoOf(card->format, card->adUnit, card->placement);
    const std::string adUnit = card->adUnit;
    rewarded.OnRewardReceived.Raise(adUnit, info);
    rewarded.OnRevenuePaid.Raise(adUnit, info);
}

engine::Ref<PlaceholderAds> PlaceholderAds::Self() {
    // Ties the reference to the lifetime of `scope`, so that a look, which is kept across scenes,
    // can tell when its owner is gone.
    return {this, scope.GetLifetime()};
}

namespace {

/// A copy of a look's template that lives across scene loads.
template <class Look>
engine::Ref<Look> MakeLook() {
    const engine::Ref<engine::Object> copy = engine::Instantiate(engine::Content::LoadTemplate(Look::TemplatePath));
    copy->KeepAcrossScenes();
    return copy->template RequireComponent<Look>();
}

}  // namespace

void PlaceholderAds::ShowCardLook() {
    if (!cardLook) {
        cardLook = MakeLook<PlaceholderAdCard>();
        // Attached before it is turned on, because enabling refreshes the look, and one without an
        // owner turns itself off.
        cardLook->Attach(Self());
    }
    cardLook->GetObject().SetActive(true);
}

void PlaceholderAds::ShowBannerLook() {
    if (!bannerLook) {
        bannerLook = MakeLook<PlaceholderBanner>();
        bannerLook->Attach(Self());
    }
    bannerLook->GetObject().SetActive(true);
}

AdInfo PlaceholderAds::InfoOf(AdFormat format, const std::string& adUnit, const std::string& placement) const {
    AdInfo info{.networkName = "Placeholder",
                .networkPlacement = "placeholder",
                .revenue = 0,
                .adUnitId = adUnit,
                .creativeId = "placeholder",
                .placement = placement,
                .format = FormatName(format),
                .waterfall = AdWaterfall{"Placeholder waterfall", 0, {}}};
    info.waterfall->responses.push_back({"Placeholder", AdLoadState::AdLoaded, 0, std::nullopt});
    return info;
}

void PlaceholderAds::CreateBanner(const std::string& adUnit) {
    bannerUnit = adUnit;
    bannerCreated = true;
    // A new banner may pay again, even for the same unit.
    bannerPaid = false;
}

void PlaceholderAds::SetBannerBackground(const std::string& adUnit, engine::Color color) {
    if (adUnit == bannerUnit) bannerBackground = color;
}

void PlaceholderAds::ShowBanner(const std::string& adUnit) {
    if (!bannerCreated || adUnit != bannerUnit) return;
    // Set before the look is turned on, for its first refresh reads this flag.
    bannerVisible = true;
    // One paid impression for each banner that is created and shown.
    if (!std::exchange(bannerPaid, true)) {
        Later([this, adUnit] { banner.OnRevenuePaid.Raise(adUnit, InfoOf(AdFormat::Banner, adUnit, "")); });
    }
    ShowBannerLook();
}

void PlaceholderAds::HideBanner(const std::string& adUnit) {
    if (adUnit != bannerUnit) return;
    bannerVisible = false;
    if (bannerLook) bannerLook->GetObject().SetActive(false);
}

void PlaceholderAds::StopBannerRefresh(const std::string& adUnit) {
    if (adUnit == bannerUnit) bannerRefreshing = false;
}

void PlaceholderAds::StartBannerRefresh(const std::string& adUnit) {
    if (adUnit == bannerUnit) bannerRefreshing = true;
}

std::vector<MediatedNetwork> PlaceholderAds::Networks() {
    return {{"Placeholder", "1.0", "1.0"}};
}

void PlaceholderAds::ShowConsentFlow(std::function<void()> done) {
    ++consentFlows;
    if (done) Later(std::move(done));
}

}  // namespace platform
