/*
 * Formats an advertisement error's code and message, leaving its waterfall out.
 */
#include "platform/ad_mediation.h"

#include <fmt/format.h>

namespace platform {

std::string AdError::Describe() const {
    return fmt::format("Code: {}, Message: {}", code, message);
}

}  // namespace platform
