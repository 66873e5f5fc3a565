#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string place;  ///< Where an exception came from; empty for other entries.
};

/// The engine's log. Lines go to standard error and to the subscribers of `OnEntry`.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
    }

    static void Write(const LogEntry& entry);

    /// Raised for every entry, except those that its own subscribers write.
    static Event<const LogEntry&>& OnEntry();

    /// Whether entries go to standard error; they do by default.
    static void SetEcho(bool echo);
};

}  // namespace engine
