/*
 * Turns the exception being handled into a log entry, with the source location formatted as
 * function, file and line.
 */
#include "engine/core/guard.h"

#include <filesystem>

#include "engine/core/log.h"

namespace engine {

void LogCurrentException(const std::string& place) {
    try {
        // Rethrowing lets the handlers below see its type; with no exception being handled, this
        // would end the program.
        throw;
    } catch (const std::exception& exception) {
        Log::Write({LogLevel::Exception, exception.what(), place});
    } catch (...) {
        Log::Write({LogLevel::Exception, "Unknown exception", place});
    }
}

void LogCurrentException(Place place) {
    const std::string file = std::filesystem::path(place.file_name()).filename();
    LogCurrentException(fmt::format("{} ({}:{})", place.function_name(), file, place.line()));
}

}  // namespace engine
