/*
 * Runs a script's commands against a real engine that moves only when `RunFrame` is called. `Run`
 * launches the game, then `Execute` looks each command up by name and calls its handler, and the
 * handlers pass time through `RunFor`. Exceptions that the game logs collect in `exceptions`, and
 * the next `RunFrame` turns the first into a `Failure`, which `Run` reports with the command at
 * fault. `Launch` must come before anything that runs a frame, because it creates the engine.
 */
#include "playtest/playtest.h"

#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "app/launch.h"
#include "engine/core/math.h"
#include "engine/scene/scenes.h"
#include "playtest/screen_reader.h"
#include "playtest/state_report.h"

namespace playtest {

// In here the plain name `options` is the parameter, already moved from, so the member is reached
// through `this->options`. It is declared before `random`, which needs its seed.
Playtest::Playtest(Options options)
    // The seed is mixed first: seeds that follow one another would otherwise give the same stream one draw apart.
    : options(std::move(options)), random(engine::RandomStream(this->options.seed ^ 0x706c617974657374ull).Bits()) {
    if (this->options.dataFolder.empty()) {
        // `mkdtemp` replaces the six X's in place, so the string afterwards holds the name of the
        // folder it made.
        std::string folder = std::filesystem::temp_directory_path() / "parapet-playtest-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary data folder");
        this->options.dataFolder = folder;
        ownsDataFolder = true;
    }
    std::filesystem::create_directories(this->options.dataFolder);
}

Playtest::~Playtest() {
    // The engine goes before its data folder is deleted. A folder that the caller chose is left
    // alone.
    camera.reset();
    engine.reset();
    if (!ownsDataFolder) return;
    // With an error code `remove_all` reports a failed deletion instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

int Playtest::Run(const std::vector<Command>& commands) {
    const Command boot{0, "boot", {}, "(start-up)"};
    const Command* current = &boot;
    try {
        Launch();
        for (const Command& command : commands) {
            current = &command;
            Execute(command);
        }
        return 0;
    } catch (const std::exception& failure) {
        // The engine is still null when its own construction failed, and then there is no screen
        // to describe.
        std::cerr << fmt::format("playtest: line {}: {}\n    {}\n    on screen: {}\n", current->line, current->text,
                                 failure.what(), engine ? DescribeScreen() : "nothing");
        return 1;
    }
}

void Playtest::Launch() {
    engine::EngineSettings settings = DefaultEngineSettings();
    settings.dataFolder = options.dataFolder;
    if (!options.contentFolder.empty()) settings.contentFolder = options.contentFolder;
    settings.screen = engine::Screen::OfWindow(options.width, options.height);
    settings.seed = options.seed;
    for (const auto& [name, value] : options.settings) settings.buildSettings[name] = value;
    engine = std::make_unique<engine::Engine>(std::move(settings));
    // Subscribed before `LaunchGame`, so an exception logged while the game starts fails the first
    // frame below.
    engine::Log::OnEntry().Subscribe(engine::Lifetime::Forever(), [this](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Exception) exceptions.push_back(entry);
    });
    LaunchGame(*engine, options.scene);
    RunFrame();
}

const std::map<std::string, Playtest::Handler, std::less<>>& Playtest::Commands() {
    // Each entry wraps a private member function, whose first argument becomes the object it runs
    // on. A new command needs its entry here.
    static const std::map<std::string, Handler, std::less<>> commands{
        {"wait", &Playtest::Wait},   {"state", &Playtest::State},       {"shot", &Playtest::Shot},
        {"until", &Playtest::Until}, {"tap", &Playtest::Tap},           {"hold", &Playtest::Hold},
        {"type", &Playtest::Type},   {"expect", &Playtest::Expect},     {"see", &Playtest::See},
        {"fight", &Playtest::Fight}, {"autoplay", &Playtest::Autoplay}, {"monkey", &Playtest::Monkey},
    };
    return commands;
}

void Playtest::Execute(const Command& command) {
    const auto handler = Commands().find(command.name);
    if (handler == Commands().end()) throw Failure(fmt::format("unknown command \"{}\"", command.name));
    handler->second(*this, command);
}

void Playtest::RunFrame() {
    engine->RunFrame(FrameTime);
    if (exceptions.empty()) return;
    // Copied, because clearing the list destroys the entry. Without the clearing, a caller that
    // catches the failure would get the same one again at the next frame.
    const engine::LogEntry first = exceptions.front();
    exceptions.clear();
    throw Failure(fmt::format("the game logged an exception: {}{}", first.message,
                              first.place.empty() ? "" : "\n    in " + first.place));
}

void Playtest::RunFor(float seconds) {
    // Time is rounded to whole frames: 0.05 seconds run 3 frames, and 0.005 seconds, a third of a
    // frame, run none.
    for (int frames = engine::RoundToInt(seconds / FrameTime); frames > 0; --frames) RunFrame();
}

void Playtest::Wait(const Command& command) {
    if (command.words.size() != 1) throw Failure("usage: wait SECONDS");
    RunFor(ParseSeconds(command.words[0]));
}

void Playtest::State(const Command& command) {
    if (!command.words.empty()) throw Failure("usage: state");
    std::cout << StateReport() << std::endl;
}

void Playtest::Shot(const Command& command) {
    if (command.words.size() != 1 || !command.words[0].ends_with(".png")) throw Failure("usage: shot FILE.png");
    // Opened once and kept for later shots. A null result means a build without drawing.
    if (!camera) camera = CameraShot::Open(options.gizmos);
    if (!camera) throw Failure("this build of the tool cannot draw");
    const engine::Screen& screen = engine::App().screen;
    camera->Save(command.words[0], {screen.width, screen.height});
}

std::string Playtest::DescribeScreen() const {
    return ScreenReader::Describe();
}

float ParseSeconds(const std::string& word) {
    char* end = nullptr;
    const float seconds = std::strtof(word.c_str(), &end);
    // Refuses an empty word, trailing characters as in "2s", and more than a day. Writing
    // `!(seconds >= 0)` also catches "nan", which `seconds < 0` would let through.
    if (end == word.c_str() || *end != '\0' || !(seconds >= 0) || seconds > 86400) {
        throw Failure(fmt::format("\"{}\" is not a number of seconds", word));
    }
    return seconds;
}

int ParseCount(const std::string& word) {
    char* end = nullptr;
    const long count = std::strtol(word.c_str(), &end, 10);
    // A number too large for `long` comes back as its largest value, so the upper limit refuses it
    // too.
    if (end == word.c_str() || *end != '\0' || count < 0 || count > 100000) {
        throw Failure(fmt::format("\"{}\" is not a count", word));
    }
    return static_cast<int>(count);
}

}  // namespace playtest
