/*
 * Remembers the warning keys seen during a launch and logs a message only when its key is new.
 */
#include "engine/animation/warn_once.h"

#include <set>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Warned {
    std::set<std::string> keys;
};

}  // namespace

void WarnOnce(const std::string& key, const std::string& message) {
    if (LaunchState<Warned>().keys.insert(key).second) Log::Warning("{}", message);
}

}  // namespace engine
