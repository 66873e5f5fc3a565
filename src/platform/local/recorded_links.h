#pragma once

#include <string>
#include <vector>

#include "platform/links.h"

namespace platform {

/// Opens nothing: a machine without a browser, a playtest, a test. It keeps the addresses it was given.
class RecordedLinks final : public Links {
public:
    void Open(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
};

}  // namespace platform
