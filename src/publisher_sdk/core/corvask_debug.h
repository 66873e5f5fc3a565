#pragma once

#include <string>

#include "engine/core/log.h"

namespace CorvaskSpace {

/// Reports the exceptions that the engine logs, at most one every five seconds of real time and none in the first
/// five seconds of the launch.
class CorvaskDebug {
public:
    /// The event name agreed with the publisher's backend.
    static constexpr const char* ExceptionEvent = "exception";
    static constexpr float LeastGapSeconds = 5;

    /// The context of a report.
    struct CorvaskEngineException {
        std::string scene;
        std::string exception;
        std::string stackTrace;

        std::string ToJson() const;
    };

    struct State {
        float _lastEventTimestamp = 0;  ///< Real time of the last report.
    };

    static State& Statics();

    /// The handler of every log entry.
    static void LogCallback(const engine::LogEntry& entry);
};

}  // namespace CorvaskSpace
