/*
 * Turns the exception entries of the engine's log into JSON reports sent as events, spaced out by
 * one timestamp in the launch's state.
 */
#include "publisher_sdk/core/corvask_debug.h"

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "publisher_sdk/core/json_reading.h"
#include "publisher_sdk/facade/corvask.h"

namespace CorvaskSpace {

std::string CorvaskDebug::CorvaskEngineException::ToJson() const {
    const Json record = {{"scene", scene}, {"exception", exception}, {"stackTrace", stackTrace}};
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw and the report would be lost.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

CorvaskDebug::State& CorvaskDebug::Statics() {
    return engine::LaunchState<State>();
}

void CorvaskDebug::LogCallback(const engine::LogEntry& entry) {
    if (entry.level != engine::LogLevel::Exception) return;
    State& state = Statics();
    const auto now = static_cast<float>(engine::Clock::RealTime());
    if (!(now - state._lastEventTimestamp > LeastGapSeconds)) return;
    // Set before the send, so a failed report uses up the gap too and exceptions logged during the
    // send are dropped.
    state._lastEventTimestamp = now;
    try {
        const CorvaskEngineException report{engine::Scenes::CurrentName(), entry.message, entry.place};
        Corvask::SendEvent(ExceptionEvent, report.ToJson());
    } catch (const std::exception& error) {
        // An Info entry fails the level check above, so a failed send does not report itself.
        engine::Log::Info("{}", error.what());
    }
}

}  // namespace CorvaskSpace
