/*
 * Reads the command line, opens the window, starts the engine and runs the game in it. The options
 * travel through `Play` into the engine's settings and the launch. Exceptions thrown on the way
 * are caught in `main`, which prints them and ends with exit code 1.
 */
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/launch.h"
#include "desktop/data_folder.h"
#include "desktop/game_window.h"
#include "desktop/platform/rumble_haptics.h"
#include "desktop/platform/system_links.h"
#include "desktop/platform/system_locale.h"
#include "desktop/render/graphics_error.h"
#include "engine/content/content_value.h"
#include "engine/core/log.h"
#include "platform/service.h"

namespace {

struct Options {
    std::filesystem::path dataFolder = desktop::DefaultDataFolder();
    std::string scene;
};

/// What this machine offers in place of a phone's services. The rest keep their local stand-ins.
void InstallDesktopServices() {
    platform::Service<platform::Links>::Install(std::make_unique<desktop::SystemLinks>());
    platform::Service<platform::Haptics>::Install(std::make_unique<desktop::RumbleHaptics>());
    platform::Service<platform::DeviceInfo>::Install(std::make_unique<desktop::SystemLocale>());
}

int Play(const Options& options) {
    // Declared before the engine, so it is destroyed after it; the settings also need its screen.
    desktop::GameWindow window;
    // A game that can keep nothing can still be played: each write will fail and say so.
    std::error_code error;
    // The overload with an error code reports a failure instead of throwing, so the launch goes
    // on.
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) engine::Log::Error("Cannot make the data folder {}: {}", options.dataFolder.string(), error.message());
    engine::EngineSettings settings = DefaultEngineSettings();
    settings.dataFolder = options.dataFolder;
    settings.screen = window.Screen();
    settings.seed = std::random_device()();
    engine::Engine engine(settings);
    // Done before `LaunchGame`, so that whatever the launch asks of these services reaches the
    // desktop ones.
    InstallDesktopServices();
    LaunchGame(engine, options.scene);
    window.Run(engine);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Parapet: hold the wall against waves of enemies.", "parapet");
    cli.set_version_flag("--version", "parapet " + DefaultEngineSettings().version);
    Options options;
    cli.add_option("--data-dir", options.dataFolder, "Where the saves and settings are kept")->capture_default_str();
    cli.add_option("--scene", options.scene, "Opens this test or gallery scene instead of the boot scene");
    // The macro returns from `main` by itself for `--help`, `--version` and arguments it cannot
    // parse, so no window opens then.
    CLI11_PARSE(cli, argc, argv);

    try {
        return Play(options);
    } catch (const desktop::GraphicsError& problem) {
        fmt::print(stderr, "parapet: {}\n", problem.what());
    } catch (const engine::ContentError& problem) {
        fmt::print(stderr, "parapet: bad content: {}\n", problem.what());
    } catch (const std::exception& problem) {
        fmt::print(stderr, "parapet: {}\n", problem.what());
    }
    return 1;
}
