/*
 * Turns the command line into `Options`, reads the script and hands its commands to `Playtest`.
 * Bad arguments, an unreadable script and exceptions that escape the run end with code 2, while
 * `Run` itself returns 0 or 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/playtest.h"

namespace {

/// Reads "WxH".
bool ParseSize(const std::string& text, playtest::Options& options) {
    // Splits at the first x, so "540x960" gives 540 and 960. The numbers go straight into
    // `options`, even when the result is false, so the caller must not go on with them.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        options.width = std::stoi(text.substr(0, x));
        options.height = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        // `std::stoi` throws on an empty or overlong number, as in "x960".
        return false;
    }
    return options.width >= 16 && options.height >= 16 && options.width <= 8192 && options.height <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Parapet from a script, headless, on a virtual clock of 60 frames a second.");
    playtest::Options options;
    std::string size, script;
    std::vector<std::string> settings;
    app.add_option("--data-dir", options.dataFolder, "Data folder; a fresh temporary one by default");
    app.add_option("--content", options.contentFolder, "Content folder");
    app.add_option("--seed", options.seed, "Seed of the random generator");
    app.add_option("--size", size, "Screen size in pixels, WxH (540x960 by default)");
    app.add_option("--setting", settings, "Overrides a build setting, NAME=VALUE");
    app.add_option("--scene", options.scene, "Opens a test or gallery scene instead of the boot scene");
    app.add_flag("--gizmos", options.gizmos, "Draws the editor gizmos in screenshots");
    app.add_option("script", script, "Script file, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    if (!size.empty() && !ParseSize(size, options)) {
        std::cerr << "playtest: --size takes WxH, such as 540x960\n";
        return 2;
    }
    for (const std::string& setting : settings) {
        const size_t equals = setting.find('=');
        // An empty name, as in "=5", is refused, but an empty value is allowed.
        if (equals == std::string::npos || equals == 0) {
            std::cerr << "playtest: --setting takes NAME=VALUE\n";
            return 2;
        }
        // Only the first equals sign splits: "A=B=C" sets A to "B=C". A repeated name keeps its
        // last value.
        options.settings[setting.substr(0, equals)] = setting.substr(equals + 1);
    }

    std::ifstream file;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::cerr << "playtest: cannot read " << script << "\n";
            return 2;
        }
    }
    try {
        // The whole script is parsed before the game boots, so a syntax error on the last line
        // stops the run before any command plays.
        const std::vector<playtest::Command> commands = playtest::ReadScript(script == "-" ? std::cin : file);
        return playtest::Playtest(std::move(options)).Run(commands);
    } catch (const std::exception& problem) {
        std::cerr << "playtest: " << problem.what() << "\n";
        return 2;
    }
}
