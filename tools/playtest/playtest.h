#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "playtest/camera_shot.h"
#include "playtest/script.h"

namespace playtest {

struct Options {
    std::filesystem::path dataFolder;  ///< A fresh temporary folder when empty.
    std::filesystem::path contentFolder;
    uint64_t seed = 0;
    int width = 540;
    int height = 960;
    std::map<std::string, std::string, std::less<>> settings;
    std::string scene;
    bool gizmos = false;
};

/// A failed command. The message says what went wrong; the runner adds the line and what was on screen.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game from boot on a virtual clock of 60 frames a second, as fast as it can, acting only as a player
/// can. JSON goes to standard output, the log to standard error.
class Playtest {
public:
    static constexpr float FrameTime = 1.f / 60;

    explicit Playtest(Options options);
    ~Playtest();

    /// Runs the commands in order and stops at the first that fails or logs an exception. Returns the exit code.
    int Run(const std::vector<Command>& commands);

private:
    using Handler = std::function<void(Playtest&, const Command&)>;
    static const std::map<std::string, Handler, std::less<>>& Commands();

    void Launch();
    void Execute(const Command& command);
    /// Runs one frame and fails if it logged an exception.
    void RunFrame();
    void RunFor(float seconds);

    void Wait(const Command& command);
    void State(const Command& command);
    void Shot(const Command& command);
    void Until(const Command& command);
    void Tap(const Command& command);
    void Hold(const Command& command);
    void Type(const Command& command);
    void Expect(const Command& command);

    /// The object of that name, which a tap at its centre reaches; fails otherwise.
    engine::Ref<engine::Object> TappableObject(const std::string& name) const;
    /// Puts the pointer down at the object's centre, keeps it there so long and lifts it.
    void Press(const std::string& name, float seconds);

    /// What a player would see: the scene, and whatever the game adds.
    std::string DescribeScreen() const;

    Options options;
    bool ownsDataFolder = false;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<CameraShot> camera;  ///< Opened at the first shot, after the launch.
    std::vector<engine::LogEntry> exceptions;
};

/// Reads a number of seconds, or fails.
float ParseSeconds(const std::string& word);

}  // namespace playtest
