#pragma once

#include <string>

/// The game's settings for the publisher SDK, and the start-up hook that starts it before the first scene.
class CorvaskConfig {
public:
    /// The rewarded placement of the revive offer.
    static constexpr const char* REW_REVIVE = "rew_revive";
    /// The rewarded placement of an extra buff card.
    static constexpr const char* REW_TAKE_ADDITIONAL_BUFF_CARD = "rew_take_additional_buff_card";

    /// The publisher's identifier of this game, a build setting. It names the configuration's cache file.
    static std::string gameId();
    /// The HTTPS address of the publisher's backend, a build setting; empty keeps the game offline.
    static std::string BackendUrl();
    /// The backend's bearer token, a build setting.
    static std::string AppToken();
    /// The ad-mediation service's key, a build setting.
    static std::string MediationKey();

    /// The start-up hook: starts the SDK, then asks for the banner, which waits until the advertisements are ready.
    static void init();
};
