/*
 * Takes a snapshot of the running game and returns it as one JSON object. The scene name and clock
 * are read directly, while pause state and saved progress go through services that may not be
 * bound. Battle figures come from components looked up in the scene, and the last entries count
 * live engine work and list what is on screen. A source that is absent gives null instead of
 * dropping its key, so a reader can rely on the same keys in the same order.
 */
#include "playtest/state_report.h"

#include <nlohmann/json.hpp>

#include "app/saves/i_save_load_system.h"
#include "battle/enemies/wall.h"
#include "battle/pause/pause_controller.h"
#include "battle/waves/enemy_progress_controller.h"
#include "engine/core/clock.h"
#include "engine/core/names.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "playtest/screen_reader.h"

namespace playtest {
namespace {

/// The service, when the running game has bound it; none otherwise.
template <class T>
engine::Ref<T> Service() {
    // The container is fetched on each call and not kept, so the lookup follows whichever one is
    // current. `IsBound` is asked first so that an unbound service gives an empty reference.
    engine::Container& container = engine::Scenes::CurrentContainer();
    return container.IsBound<T>() ? container.Resolve<T>() : engine::Ref<T>();
}

/// The saved progress: coins, missions and weapons, as the save system holds it now.
void AddProgress(nlohmann::ordered_json& state) {
    const auto saves = Service<SaveLoadSystem::ISaveLoadSystem>();
    const std::shared_ptr<SaveLoadSystem::SaveData> data = saves ? saves->Data() : nullptr;
    // Covers both an unbound save service and a service whose data is null.
    if (!data) {
        state["coins"] = state["completeLevels"] = state["weapons"] = nullptr;
        return;
    }
    state["coins"] = data->Resources.Coins;
    state["completeLevels"] = data->Progress.CompleteLevels;
    // `ordered_json` keeps its members in a vector, so adding another key to `state` could leave
    // this reference dangling. Finish filling the array first.
    nlohmann::ordered_json& weapons = state["weapons"] = nlohmann::ordered_json::array();
    for (const WeaponData& weapon : data->Progress.WeaponData) {
        // A saved number that names no weapon shows as the number.
        const std::string_view name = engine::EnumName(static_cast<Weapon>(weapon.WeaponType));
        weapons.push_back(
            {{"type", name.empty() ? nlohmann::ordered_json(weapon.WeaponType) : nlohmann::ordered_json(name)},
             {"level", weapon.WeaponLevel},
             {"shards", weapon.ShardAmount},
             {"unlocked", weapon.IsUnlocked}});
    }
}

}  // namespace

std::string StateReport() {
    nlohmann::ordered_json state;
    state["scene"] = engine::Scenes::CurrentName();
    state["time"] = engine::Clock::Time();
    const auto pause = Service<PauseController>();
    state["paused"] = pause ? nlohmann::ordered_json(pause->IsPause()) : nullptr;
    AddProgress(state);
    // The running battle's figures; null outside a battle.
    const engine::Ref<Wall> wall = engine::FindComponent<Wall>();
    state["wallHealth"] = wall ? nlohmann::ordered_json(wall->WallHealth()) : nullptr;
    const engine::Ref<EnemyProgressController> runner = engine::FindComponent<EnemyProgressController>();
    state["enemies"] = runner ? nlohmann::ordered_json(runner->SpawnedEnemies().size()) : nullptr;
    state["objects"] = engine::GetWorld().ObjectCount();
    state["routines"] = engine::LaunchState<engine::RoutineRunner>().RunningCount();
    state["tweens"] = engine::Tweens::ActiveCount();
    state["texts"] = ScreenReader::VisibleTexts();
    state["tappable"] = ScreenReader::TappableNames();
    // Without an indent `dump` stays on one line, as line breaks inside texts are escaped. It
    // throws if a string is not valid UTF-8.
    return state.dump();
}

}  // namespace playtest
