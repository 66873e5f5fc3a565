// Random play for finding crashes: taps, double taps and changes of focus, drawn from the tool's seeded stream.

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/input/pointer_input.h"
#include "engine/ui/event_system.h"
#include "playtest/playtest.h"
#include "playtest/screen_reader.h"

namespace playtest {
namespace {

using Phase = engine::PointerInput::Phase;

constexpr int FramesBetweenDoubleTaps = 6;  ///< A tenth of a second, quick enough to pass for a double tap.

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
    try {
        while (engine::Clock::RealTime() < end) {
            const int choice = random.Range(0, 10);
            if (choice < 7) {
                // Half the taps land on a control, so that the monkey gets around the game's screens.
                engine::Vec2 point(random.Range(0.f, screen.x), random.Range(0.f, screen.y));
                const std::vector<std::string> controls = ScreenReader::TappableNames();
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
        }
    } catch (...) {
        engine->SetFocused(true);
        throw;
    }
    nlohmann::ordered_json line;
    line["taps"] = taps;
    line["doubleTaps"] = doubleTaps;
    line["focusChanges"] = focusChanges;
    std::cout << line.dump() << std::endl;
}

}  // namespace playtest
