#pragma once

#include <string>

namespace CorvaskSpace {

/// The consent that the SDK's own consent window asks for, kept as the preference "GDPRConsent" (1 when given).
class GdprManager {
public:
    static constexpr const char* ConsentKey = "GDPRConsent";

    struct State {
        std::string gdprTermOfUseLink;  ///< Used when the texts hold no link of their own.
        std::string gdprPrivacyPolicyLink;
    };

    static State& Statics();

    static bool gdprConsent() { return GetGDPRConsent(); }
    static void setGdprConsent(bool value) { SaveGDPRConsent(value); }
    static bool GetGDPRConsent();
    /// Stores 1 or 0 and saves the preferences at once.
    static void SaveGDPRConsent(bool value);

    static void init() { Initialization(); }
    /// Makes the window, and asks for it when consent is not given.
    static void Initialization();
};

}  // namespace CorvaskSpace
