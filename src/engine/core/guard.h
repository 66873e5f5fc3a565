#pragma once

#include <source_location>
#include <string>

namespace engine {

/// Where in the code a callback was handed over, so that its exception can be traced.
using Place = std::source_location;

/// Logs the exception that is being handled. Call it only inside a `catch`.
void LogCurrentException(const std::string& place);
void LogCurrentException(Place place);

/// Runs a callback so that an exception ends it alone and is logged.
template <class Callback>
void Guarded(Place place, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        LogCurrentException(place);
    }
}

}  // namespace engine
