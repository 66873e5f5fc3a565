// Random play for finding crashes: taps, double taps and changes of focus, drawn from the tool's seeded stream.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "playtest/playtest.h"
#include "playtest/screen_reader.h"

namespace playtest {
namespace {

using Phase = engine::PointerInput::Phase;

constexpr int FramesBetweenDoubleTaps = 6;  ///< A tenth of a second, quick enough to pass for a double tap.

/// What the player faces, told by the controls that can be tapped: what lies on top comes first, then the scene. The
/// settings drop down over any screen without stopping it, so they are counted apart.
std::string ScreenName(const std::vector<std::string>& controls) {
    const auto has = [&](std::string_view part) {
        return std::ranges::any_of(controls,
                                   [&](const std::string& name) { return name.find(part) != std::string::npos; });
    };
    if (has("CloseAd")) return "advertisement";
    if (has("RateLater") || has("Consent")) return "dialog";
    if (has("BuffCard")) return "cards";
    if (has("Win") || has("Lose")) return "end";
    if (has("UpgradeButton") || has("UpgradeClose") || has("WeaponList")) return "shop";
    return std::string(engine::Scenes::CurrentName());
}

}  // namespace

void Playtest::TapAt(engine::Vec2 point, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        if (tap > 0) RunFor(FramesBetweenDoubleTaps * FrameTime);
        engine::PointerInput::Post(Phase::Down, point);
        RunFrame();
        engine::PointerInput::Post(Phase::Up, point);
        RunFrame();
    }
}

void Playtest::Monkey(const Command& command) {
    if (command.words.size() != 1) throw Failure("usage: monkey SECONDS");
    const double end = engine::Clock::RealTime() + ParseSeconds(command.words[0]);
    const engine::Vec2 screen = engine::App().screen.Size();
    int taps = 0, doubleTaps = 0, focusChanges = 0;
    std::map<std::string, double> screens;  ///< Game seconds, by the screen that each step began on.
    double settingsSeconds = 0;             ///< Of steps that began with the settings open, over any screen.
    try {
        while (engine::Clock::RealTime() < end) {
            const double start = engine::Clock::RealTime();
            const std::vector<std::string> controls = ScreenReader::TappableNames();
            const std::string screenName = ScreenName(controls);
            const bool settingsOpen = std::ranges::find(controls, "SoundButton") != controls.end();
            const int choice = random.Range(0, 10);
            if (choice < 7) {
                // Half the taps land on a control, so that the monkey gets around the game's screens.
                engine::Vec2 point(random.Range(0.f, screen.x), random.Range(0.f, screen.y));
                if (random.Value() < 0.5f && !controls.empty()) {
                    const std::string& name =
                        controls[static_cast<size_t>(random.Range(0, static_cast<int>(controls.size())))];
                    point = engine::EventSystem::ScreenCenter(*ScreenReader::FindByName(name));
                }
                const bool twice = choice >= 5;
                TapAt(point, twice ? 2 : 1);
                ++(twice ? doubleTaps : taps);
            } else if (choice == 7) {
                engine->SetFocused(false);
                ++focusChanges;
                RunFor(random.Range(0.1f, 3.f));
                engine->SetFocused(true);
            }
            RunFor(random.Range(0.05f, 1.f));
            screens[screenName] += engine::Clock::RealTime() - start;
            if (settingsOpen) settingsSeconds += engine::Clock::RealTime() - start;
        }
    } catch (...) {
        engine->SetFocused(true);
        throw;
    }
    nlohmann::ordered_json line;
    line["taps"] = taps;
    line["doubleTaps"] = doubleTaps;
    line["focusChanges"] = focusChanges;
    nlohmann::ordered_json& seconds = line["screens"] = nlohmann::ordered_json::object();
    for (const auto& [name, time] : screens) seconds[name] = std::round(time * 10) / 10;
    line["settings"] = std::round(settingsSeconds * 10) / 10;
    std::cout << line.dump() << std::endl;
}

}  // namespace playtest
