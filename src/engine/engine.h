#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/application.h"
#include "engine/core/clock.h"

namespace engine {

struct EngineSettings {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    std::string version;
    std::map<std::string, std::string, std::less<>> buildSettings;
    Screen screen;
    uint64_t seed = 0;
    Clock::UtcTime launchTime = std::chrono::system_clock::now();
};

/// What a game does around its first scene.
struct StartUp {
    Action beforeFirstScene;
    Action afterFirstScene;
    std::string firstScene;  ///< By name; build index 0 when empty.
};

/// One launch of a game. It owns all the state, has no window and no time of its own, and runs a frame when told to.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();

    /// Makes the application object and loads the first scene. Throws `ContentError` for bad content.
    void Launch(const StartUp& startUp = {});

    /// Runs one frame that took so many real seconds. In the background only real time passes.
    void RunFrame(float realSeconds);

    void SetFocused(bool focused);
    void SetInBackground(bool inBackground);

private:
    void RunPhysicsSteps();
    void FinishFrame();

    LaunchStates states;
};

}  // namespace engine
