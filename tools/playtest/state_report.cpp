#include "playtest/state_report.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "playtest/screen_reader.h"

namespace playtest {

std::string StateReport() {
    nlohmann::ordered_json state;
    state["scene"] = engine::Scenes::CurrentName();
    state["time"] = engine::Clock::Time();
    state["objects"] = engine::GetWorld().ObjectCount();
    state["routines"] = engine::LaunchState<engine::RoutineRunner>().RunningCount();
    state["tweens"] = engine::Tweens::ActiveCount();
    state["texts"] = ScreenReader::VisibleTexts();
    state["tappable"] = ScreenReader::TappableNames();
    return state.dump();
}

}  // namespace playtest
