#include "engine/storage/file_faults.h"

#include <cerrno>

#include "engine/core/launch_state.h"

namespace engine {
namespace {

struct FaultState {
    int steps = 0;
    int failAt = 0;  ///< The step that fails, counted from the launch; 0 for none.
    bool failAll = false;
    int error = 0;
};

}  // namespace

void FileFaults::FailNth(int nth, int error) {
    FaultState& state = LaunchState<FaultState>();
    state = {.steps = state.steps, .failAt = state.steps + nth, .error = error};
}

void FileFaults::FailAll(int error) {
    FaultState& state = LaunchState<FaultState>();
    state = {.steps = state.steps, .failAll = true, .error = error};
}

void FileFaults::Clear() {
    FaultState& state = LaunchState<FaultState>();
    state = {.steps = state.steps};
}

int FileFaults::Steps() {
    return LaunchState<FaultState>().steps;
}

bool FileFaults::Proceed() {
    // Files are also written before an engine runs or after it has gone, and nothing can have asked for a fault then.
    if (!LaunchStates::Exist()) return true;
    FaultState& state = LaunchState<FaultState>();
    ++state.steps;
    if (!state.failAll && state.steps != state.failAt) return true;
    errno = state.error;
    return false;
}

}  // namespace engine
