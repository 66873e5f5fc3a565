#pragma once

#include <string>
#include <string_view>

#include "app/launch.h"
#include "app/saves/save_load_system_binary_file.h"
#include "engine/input/pointer_input.h"
#include "engine/input/text_input.h"
#include "engine/ui/event_system.h"
#include "services/developer_tools/access_panel.h"
#include "support/engine_test.h"

/// The whole game on the shipped content, with an access code in its build settings, played by touches.
class DeveloperToolsTest : public EngineTest {
protected:
    static constexpr const char* Code = "2468";

    DeveloperToolsTest() {
        settings.buildSettings[Varnel::DeveloperUtilities::AccessPanel::AccessCodeSetting] = Code;
        Relaunch();
    }

    /// Boots and waits until the map's battle button can be tapped.
    void BootToTheMap() {
        LaunchGame(*launch);
        ASSERT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }));
    }

    static bool CanTap(std::string_view name) {
        const engine::Ref<engine::Object> object = engine::FindObject(name);
        return object && object->IsActive() && engine::EventSystem::CanTap(*object);
    }

    /// Presses a control at its centre for that long, as a finger would; fails when something else takes the touch.
    void Press(std::string_view name, float seconds = 0) {
        ASSERT_TRUE(CanTap(name)) << name;
        const engine::Vec2 centre = engine::EventSystem::ScreenCenter(*engine::FindObject(name));
        engine::PointerInput::Post(engine::PointerInput::Phase::Down, centre);
        RunFrames();
        Advance(seconds);
        engine::PointerInput::Post(engine::PointerInput::Phase::Up, centre);
        RunFrames();
    }

    void Type(std::string_view field, std::string text) {
        Press(field);
        engine::TextInput::PostText(std::move(text));
        RunFrames();
    }

    /// Opens the settings and holds the hidden spot long enough.
    void OpenTheGate() {
        Press("SettingsButton");
        Advance(0.5f);
        Press("DeveloperSpot", 5.1f);
    }

    void LogIn() {
        OpenTheGate();
        Type("AccessCodeField", Code);
        Press("AccessLoginButton");
    }

    static bool GateShown() { return CanTap("AccessLoginButton"); }

    static SaveLoadSystem::SaveData SavedGame() {
        SaveLoadSystem::SaveLoadSystemBinaryFIle reader;
        reader.Initialize();
        return *reader.Data();
    }
};
