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

    void Type(std::string_view field, std::string text) {
        Tap(field);
        engine::TextInput::PostText(std::move(text));
        RunFrames();
    }

    /// Opens the settings and holds the hidden spot long enough.
    void OpenTheGate() {
        Tap("SettingsButton");
        Advance(0.5f);
        Tap("DeveloperSpot", 5.1f);
    }

    void LogIn() {
        OpenTheGate();
        Type("AccessCodeField", Code);
        Tap("AccessLoginButton");
    }

    static bool GateShown() { return CanTap("AccessLoginButton"); }

    static SaveLoadSystem::SaveData SavedGame() {
        SaveLoadSystem::SaveLoadSystemBinaryFIle reader;
        reader.Initialize();
        return *reader.Data();
    }
};
