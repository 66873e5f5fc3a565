#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };

enum class AdLoadState { AdLoadNotAttempted, AdLoaded, FailedToLoad };

/// What one mediated network answered while an advertisement was being loaded.
struct AdNetworkResponse {
    struct Error {
        int code = 0;
        std::string message;
    };

    std::string networkName;
    AdLoadState loadState = AdLoadState::AdLoadNotAttempted;
    int64_t latencyMilliseconds = 0;
    std::optional<Error> error;
};

/// The networks asked, in order, for one load.
struct AdWaterfall {
    std::string name;
    int64_t latencyMilliseconds = 0;
    std::vector<AdNetworkResponse> responses;
};

/// One advertisement that loaded, showed or paid.
struct AdInfo {
    std::string networkName;
    std::string networkPlacement;
    double revenue = 0;  ///< US dollars for this impression.
    std::string adUnitId;
    std::string creativeId;
    std::string placement;  ///< The mediation's own placement text.
    std::string format;     ///< "INTER", "REWARDED" or "BANNER".
    std::optional<AdWaterfall> waterfall;
};

struct AdError {
    /// The well-known codes; others may come.
    enum Code : int {
        Unspecified = -1,
        NoFill = 204,
        AdLoadFailed = -5001,
        AdDisplayFailed = -4205,
        NetworkError = -1000,
        NetworkTimeout = -1001,
        NoNetwork = -1009,
        FullscreenAdAlreadyShowing = -23,
        FullscreenAdNotReady = -24,
        NoActivity = -5601,
        DontKeepActivitiesEnabled = -5602
    };

    int code = Unspecified;
    std::string message;
    std::optional<AdWaterfall> waterfall;

    /// The error as one line of text.
    std::string Describe() const;
};

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

/// The callbacks of one advertisement format, raised on the main thread. Each brings the ad unit.
struct AdEvents {
    engine::Event<const std::string&, const AdInfo&> OnLoaded;
    engine::Event<const std::string&, const AdError&> OnLoadFailed;
    engine::Event<const std::string&, const AdError&, const AdInfo&> OnDisplayFailed;
    engine::Event<const std::string&, const AdInfo&> OnDisplayed;
    engine::Event<const std::string&, const AdInfo&> OnHidden;
    engine::Event<const std::string&, const AdInfo&> OnRevenuePaid;
    engine::Event<const std::string&, const AdInfo&> OnClicked;
    /// Rewarded advertisements only: the player has earned the reward.
    engine::Event<const std::string&, const AdInfo&> OnRewardReceived;
};

/// The service that picks and shows advertisements from several networks: interstitials and rewarded ones, loaded
/// one at a time for an ad unit, and a banner at the bottom centre of the screen.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetKey(const std::string& key) = 0;
    /// Raises `OnInitialized` once it is ready.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() = 0;

    /// Interstitials and rewarded advertisements.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement) = 0;

    /// The banner, at the bottom centre.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void SetBannerBackground(const std::string& adUnit, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void StopBannerRefresh(const std::string& adUnit) = 0;
    virtual void StartBannerRefresh(const std::string& adUnit) = 0;

    virtual void ShowDebugger() = 0;
    virtual std::vector<MediatedNetwork> Networks() = 0;

    /// Whether the user lives where the consent law of the European Union applies.
    virtual bool IsUserUnderGdpr() = 0;
    /// The service's own consent flow for users who have played before; `done` runs when it closes.
    virtual void ShowConsentFlow(std::function<void()> done) = 0;
    virtual void SetUserConsent(bool given) = 0;

    engine::Event<> OnInitialized;
    AdEvents interstitial;
    AdEvents rewarded;
    AdEvents banner;

    AdEvents& EventsOf(AdFormat format) {
        return format == AdFormat::Interstitial ? interstitial : format == AdFormat::Rewarded ? rewarded : banner;
    }

    /// Plainly labelled placeholder advertisements that need no network.
    static std::unique_ptr<AdMediation> MakeLocal();
};

}  // namespace platform
