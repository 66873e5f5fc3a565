#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "platform/ad_mediation.h"

namespace platform {

class PlaceholderAdCard;
class PlaceholderBanner;

/// Advertisements that need no network, plainly labelled as placeholders. Every ad unit fills a frame after it is
/// loaded. A shown advertisement is a full-screen card with a countdown in real time: a rewarded card grants its
/// reward when the countdown ends, and the player may close any card at any moment, early ones without reward. The
/// banner is a strip at the bottom. This class holds the logic, and makes the looks of the card and the banner the
/// first time each is shown; they read `ShownCard` and the banner's state, and the card calls `Close` from its close
/// button. Tests steer it through its public fields.
class PlaceholderAds final : public AdMediation {
public:
    struct Card {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnit;
        std::string placement;
        float secondsLeft = 0;  ///< Of the countdown; 0 once it has ended.
        bool rewardGranted = false;
    };

    PlaceholderAds();

    void SetKey(const std::string& value) override { key = value; }
    void Initialize() override;
    bool IsInitialized() override { return initialized; }

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) override;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement) override;

    void CreateBanner(const std::string& adUnit) override;
    void SetBannerBackground(const std::string& adUnit, engine::Color color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void StopBannerRefresh(const std::string& adUnit) override;
    void StartBannerRefresh(const std::string& adUnit) override;

    void ShowDebugger() override { ++debuggerOpenings; }
    std::vector<MediatedNetwork> Networks() override;

    bool IsUserUnderGdpr() override { return userUnderGdpr; }
    void ShowConsentFlow(std::function<void()> done) override;
    void SetUserConsent(bool given) override { userConsent = given; }

    /// The card on screen, if any.
    const std::optional<Card>& ShownCard() const { return card; }
    /// The player closes the card.
    void Close();
    bool IsBannerVisible() const { return bannerVisible; }
    engine::Color BannerBackground() const { return bannerBackground; }

    // How it answers.
    float countdownSeconds = 5;
    int loadFrames = 1;         ///< Frames from a load to its answer.
    bool initializes = true;    ///< False: `Initialize` never finishes.
    bool failLoads = false;     ///< Every load answers "no fill".
    bool failDisplays = false;  ///< Every show fails to display.
    bool userUnderGdpr = false;

    // What it was told.
    std::string key;
    std::optional<bool> userConsent;
    int debuggerOpenings = 0;
    int consentFlows = 0;
    std::vector<std::pair<AdFormat, std::string>> loads;
    bool bannerRefreshing = true;

private:
    struct PendingLoad {
        AdFormat format;
        std::string adUnit;
        int64_t dueFrame;
    };

    void Tick();
    void AnswerLoad(const PendingLoad& load);
    void Countdown();
    AdInfo InfoOf(AdFormat format, const std::string& adUnit, const std::string& placement) const;
    void Later(engine::Action action);
    engine::Ref<PlaceholderAds> Self();
    void ShowCardLook();
    void ShowBannerLook();

    bool initialized = false;
    std::vector<PendingLoad> pendingLoads;
    std::vector<std::pair<AdFormat, std::string>> ready;
    std::optional<Card> card;
    std::string bannerUnit;
    bool bannerCreated = false;
    bool bannerVisible = false;
    bool bannerPaid = false;
    engine::Color bannerBackground = engine::Color::Clear();
    engine::Ref<PlaceholderAdCard> cardLook;
    engine::Ref<PlaceholderBanner> bannerLook;
    engine::LifetimeScope scope;
};

}  // namespace platform
