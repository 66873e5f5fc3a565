#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

/// A headless engine on the shipped content, with an empty data folder, no scene, and time advanced by hand.
/// A logged exception fails the test unless the test takes it with `TakeLog`.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the launch and begins another with the present `settings`, on the same data folder.
    void Relaunch();

    void RunFrames(int count = 1, float frameTime = FrameTime);
    /// Runs as many frames as make up that time.
    void Advance(float seconds);
    /// Runs frames until the condition holds. False when the time ran out first.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float mostSeconds = 10);

    /// Loads a template from its text.
    engine::Ref<engine::Object> Template(const std::string& json);
    /// Puts a copy of such a template into the scene.
    engine::Ref<engine::Object> Spawn(const std::string& json);

    template <class T>
    engine::Ref<T> SpawnComponent(const std::string& name = "Object") {
        return engine::Object::Create(name)->AddComponent<T>();
    }

    /// Whether a finger at the centre of the active object of that name would reach that object.
    static bool CanTap(std::string_view name);
    /// Presses the named control at its centre for `seconds` and lifts, as a finger would; fails when nothing of that
    /// name is on screen or something else would take the touch.
    void Tap(std::string_view name, float seconds = 0);

    /// The messages logged at that level since they were last taken.
    std::vector<std::string> TakeLog(engine::LogLevel level);

    engine::EngineSettings settings;
    std::vector<engine::LogEntry> log;
    std::unique_ptr<engine::Engine> launch;

private:
    int templateCount = 0;
};

/// Matches a vector within a small distance of the expected one.
MATCHER_P(IsNear, expected, "") {
    for (int axis = 0; axis < arg.length(); ++axis) *result_listener << (axis == 0 ? "is " : ", ") << arg[axis];
    return glm::distance(arg, expected) < 1e-3f;
}
