#pragma once

#include "platform/links.h"

namespace desktop {

/// Opens addresses in the system's browser.
class SystemLinks final : public platform::Links {
public:
    void Open(const std::string& address) override;
};

}  // namespace desktop
