#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/launch_state.h"
#include "engine/core/math.h"

namespace engine {

enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface that the game is shown on, in pixels from the lower-left corner. Whoever runs the engine keeps it true.
struct Screen {
    int width = 540;
    int height = 960;
    float dpi = 240;
    Rect safeArea{0, 0, 540, 960};
    Orientation orientation = Orientation::Portrait;
    int refreshRate = 60;

    /// A window that stands in for a phone's screen, 360 density-independent pixels wide.
    static Screen OfWindow(int width, int height);

    Vec2 Size() const { return {width, height}; }
};

/// Facts about the running program, and the ways into its frame loop from outside.
struct Application {
    std::string version;
    std::filesystem::path dataFolder;
    std::map<std::string, std::string, std::less<>> buildSettings;
    Screen screen;
    int targetFrameRate = 60;
    bool focused = true;
    bool inBackground = false;

    /// Raised at the start of each frame, for whatever has to be polled.
    Event<> OnFrameBegin;

    /// The empty text when the setting is absent.
    std::string BuildSetting(std::string_view name) const;

    /// Runs the callback at the start of the next frame, if its owner is still alive.
    void Post(Lifetime owner, Action callback, Place place = Place::current());

private:
    friend class Engine;
    Event<> posted;
};

inline Application& App() {
    return LaunchState<Application>();
}

}  // namespace engine
