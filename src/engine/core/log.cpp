/*
 * Sends each entry to standard error and to subscribers, with the echo flag and the event kept per
 * launch. Without a running engine, entries are only echoed.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/launch_state.h"

namespace engine {
namespace {

struct LogState {
    Event<const LogEntry&> onEntry;
    bool echo = true;
    bool raising = false;
};

void Echo(const LogEntry& entry) {
    // Indexed by `LogLevel`, so the order must match its enumerators.
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::string line = Prefixes[static_cast<int>(entry.level)] + entry.message;
    if (!entry.place.empty()) line += "\n    in " + entry.place;
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void Log::Write(const LogEntry& entry) {
    if (!LaunchStates::Exist()) return Echo(entry);
    LogState& state = LaunchState<LogState>();
    if (state.echo) Echo(entry);
    // An entry that a subscriber writes is echoed but not raised again, which could recurse
    // without end.
    if (state.raising) return;
    state.raising = true;
    state.onEntry.Raise(entry);
    state.raising = false;
}

Event<const LogEntry&>& Log::OnEntry() {
    return LaunchState<LogState>().onEntry;
}

void Log::SetEcho(bool echo) {
    LaunchState<LogState>().echo = echo;
}

}  // namespace engine
