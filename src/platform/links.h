#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Hands addresses to the system, which opens them in the browser or the store.
class Links {
public:
    virtual ~Links() = default;
    virtual void Open(const std::string& address) = 0;

    /// Opens nothing and remembers what it was given.
    static std::unique_ptr<Links> MakeLocal();
};

}  // namespace platform
