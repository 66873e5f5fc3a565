/*
 * Drives a launch of the engine by hand for tests. The constructor makes a temporary data folder
 * and launches on it, the helpers post input and step frames, and the destructor ends the launch,
 * turns logged exceptions into failures and deletes the folder. Entries gather in `log`, which
 * belongs to the fixture and so outlives any one launch.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/input/pointer_input.h"
#include "engine/ui/event_system.h"
#include "support/project_folder.h"

using namespace engine;

EngineTest::EngineTest() {
    std::string folder = std::filesystem::temp_directory_path() / "parapet-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `folder` names the real directory afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make a temporary folder");
    settings.dataFolder = folder;
    settings.contentFolder = ProjectFolder() / "content";
    settings.version = "1.0.0";
    Relaunch();
}

EngineTest::~EngineTest() {
    launch.reset();
    for (const LogEntry& entry : log) {
        if (entry.level == LogLevel::Exception) ADD_FAILURE() << entry.message << "\n    in " << entry.place;
    }
    std::error_code ignored;
    std::filesystem::remove_all(settings.dataFolder, ignored);
}

void EngineTest::Relaunch() {
    // Assignment alone would build the new engine while the old one still lived.
    launch.reset();
    launch = std::make_unique<Engine>(settings);
    Log::SetEcho(false);
    Log::OnEntry().Subscribe(Lifetime::Forever(), [this](const LogEntry& entry) { log.push_back(entry); });
}

void EngineTest::RunFrames(int count, float frameTime) {
    for (int frame = 0; frame < count; ++frame) launch->RunFrame(frameTime);
}

void EngineTest::Advance(float seconds) {
    RunFrames(RoundToInt(seconds / FrameTime));
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is tested before the first frame and again after each, so one that already
    // holds costs no frame.
    for (int left = RoundToInt(mostSeconds / FrameTime); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

Ref<Object> EngineTest::Template(const std::string& json) {
    // The counter gives each template a path of its own: test1.json, then test2.json.
    const std::string path = fmt::format("test{}.json", ++templateCount);
    Content::AddFile(path, json);
    return Content::LoadTemplate(path);
}

Ref<Object> EngineTest::Spawn(const std::string& json) {
    return Instantiate(Template(json));
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
    std::vector<std::string> messages;
    for (const LogEntry& entry : log) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    // Exceptions taken here no longer fail the test in the destructor.
    std::erase_if(log, [&](const LogEntry& entry) { return entry.level == level; });
    return messages;
}

bool EngineTest::CanTap(std::string_view name) {
    const engine::Ref<engine::Object> object = engine::FindObject(name);
    return object && engine::EventSystem::CanTap(*object);
}

void EngineTest::Tap(std::string_view name, float seconds) {
    ASSERT_TRUE(CanTap(name)) << name;
    const engine::Vec2 centre = engine::EventSystem::ScreenCenter(*engine::FindObject(name));
    engine::PointerInput::Post(engine::PointerInput::Phase::Down, centre);
    // The press gets a frame of its own, so even a tap of zero seconds is down for one frame
    // before it lifts.
    RunFrames();
    Advance(seconds);
    engine::PointerInput::Post(engine::PointerInput::Phase::Up, centre);
    RunFrames();
}
