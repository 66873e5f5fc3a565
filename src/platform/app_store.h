#pragma once

#include <memory>
#include <string>

namespace platform {

/// The store that the game is installed from.
class AppStore {
public:
    virtual ~AppStore() = default;

    /// Opens the store's page of the application with that identifier, where players rate it.
    virtual void OpenAppPage(const std::string& applicationId) = 0;

    /// Opens the store's page on the web, through `Links`.
    static std::unique_ptr<AppStore> MakeLocal();
};

}  // namespace platform
