#pragma once

#include "platform/app_store.h"

namespace platform {

/// The store's app-details page on the web, for a machine without the store's own application.
class WebAppStore final : public AppStore {
public:
    static constexpr const char* PageAddress = "https://play.google.com/store/apps/details?id=";

    void OpenAppPage(const std::string& applicationId) override;
};

}  // namespace platform
