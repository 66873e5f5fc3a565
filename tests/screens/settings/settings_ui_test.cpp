/*
 * Runs the corner settings menu and the settings panel against a real save system and checks what
 * a press changes: mixer volume, haptics, icons, saved switches and fades. The fixture binds the
 * save system into the current container before a screen is spawned, and the screens are then
 * driven by raising button clicks. Tests of persistence relaunch, start the saves again and read
 * the settings from the new instance. The panel tests reuse the fixture with a panel built from
 * inline JSON.
 */
#include "screens/settings/settings_ui.h"

#include "app/saves/save_load_system_binary_file.h"
#include "engine/audio/mixer.h"
#include "helpers/taptic.h"
#include "platform/local/silent_haptics.h"
#include "platform/service.h"
#include "screens/settings/settings_panel_ui.h"
#include "support/engine_test.h"

namespace {

using SaveLoadSystem::ISaveLoadSystem;

class SettingsTest : public EngineTest {
protected:
    SettingsTest() { StartSaves(); }

    // Also called after each Relaunch: it binds and initializes a save system in the container
    // that is current then, and points the member at it, so later checks read what was stored and
    // not the old instance.
    void StartSaves() {
        engine::Container& container = engine::Scenes::CurrentContainer();
        container.Bind<ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>();
        saves = container.Resolve<ISaveLoadSystem>();
        saves->Initialize();
    }

    // Uses the menu's own template, so the object names in these tests must match the names in
    // that file.
    engine::Ref<Varnel::UI::SettingsUI> SpawnCornerMenu() {
        const engine::Ref<engine::Object> menu = Spawn(R"({ "template": "templates/map/settings_ui.json" })");
        return menu->RequireComponent<Varnel::UI::SettingsUI>();
    }

    static engine::Ref<engine::Button> ButtonOf(const engine::Component& screen, std::string_view name) {
        return screen.GetTransform().Find(name)->RequireComponent<engine::Button>();
    }
    // Raises the click event directly, without touch input. A press therefore reaches the handlers
    // even while the button's object is inactive, as the switches are in a closed menu.
    static void Press(const engine::Component& screen, std::string_view name) {
        ButtonOf(screen, name)->OnClick.Raise();
    }

    // Identifies the icon by the content path of its sprite, so a test can compare it with a file
    // name.
    static std::string IconOf(const engine::Component& screen, std::string_view button) {
        const engine::Ref<engine::Transform> icon = screen.GetTransform().Find(button)->Find("Icon");
        return icon->RequireComponent<engine::Image>()->GetSprite()->ContentPath();
    }

    // The cast is unchecked: it holds only while the haptics service in these tests is the silent
    // one, which records what it is asked to play.
    size_t Ticks() const {
        return static_cast<platform::SilentHaptics&>(platform::Service<platform::Haptics>::Get()).played.size();
    }

    engine::Ref<ISaveLoadSystem> saves;
};

TEST_F(SettingsTest, InitAppliesTheSavedSwitches) {
    // Changed in memory before the menu exists. Init has to take the switches from this record.
    saves->SettingsData()->SoundEnabled = false;
    saves->SettingsData()->VibrationEnabled = false;
    const engine::Ref<Varnel::UI::SettingsUI> menu = SpawnCornerMenu();
    // Full volume first, so that the zero below can only come from Init.
    engine::Mixer::SetMasterVolume(1);

    menu->Init();

    EXPECT_EQ(engine::Mixer::MasterVolume(), 0);
    EXPECT_FALSE(Taptic::TapticOn());
    EXPECT_EQ(IconOf(*menu, "SoundButton"), "templates/map/sprites/sound_off.svg");
    EXPECT_EQ(IconOf(*menu, "VibrationButton"), "templates/map/sprites/vibration_off.svg");
    EXPECT_FALSE(menu->IsOpened());
}

TEST_F(SettingsTest, TheSoundSwitchIsSavedAtEveryPressAndRememberedAtTheNextLaunch) {
    SpawnCornerMenu()->Init();
    Press(*engine::FindComponent<Varnel::UI::SettingsUI>(), "SoundButton");
    EXPECT_EQ(engine::Mixer::MasterVolume(), 0);

    // Nothing is saved explicitly before the relaunch. The press alone must have stored the
    // switch.
    Relaunch();
    StartSaves();
    EXPECT_FALSE(saves->SettingsData()->SoundEnabled);
    const engine::Ref<Varnel::UI::SettingsUI> menu = SpawnCornerMenu();
    menu->Init();
    EXPECT_EQ(engine::Mixer::MasterVolume(), 0);
    EXPECT_EQ(IconOf(*menu, "SoundButton"), "templates/map/sprites/sound_off.svg");

    // The switch is off here, so three presses go on, off, on. The volume ends at 1, and the last
    // state is the one the next launch must find.
    Press(*menu, "SoundButton");
    Press(*menu, "SoundButton");
    Press(*menu, "SoundButton");
    EXPECT_EQ(engine::Mixer::MasterVolume(), 1);
    Relaunch();
    StartSaves();
    EXPECT_TRUE(saves->SettingsData()->SoundEnabled);
}

TEST_F(SettingsTest, SwitchingVibrationOnTicksAndSwitchingItOffIsSilent) {
    const engine::Ref<Varnel::UI::SettingsUI> menu = SpawnCornerMenu();
    menu->Init();
    Advance(0.6f);

    Press(*menu, "VibrationButton");
    EXPECT_FALSE(saves->SettingsData()->VibrationEnabled);
    // The count stays at 0 after switching off and is exactly 1 after switching on, so neither
    // Init nor the first press plays a tick.
    EXPECT_EQ(Ticks(), 0u);
    Advance(0.6f);
    Press(*menu, "VibrationButton");
    EXPECT_TRUE(Taptic::TapticOn());
    EXPECT_EQ(Ticks(), 1u);
}

TEST_F(SettingsTest, TheCornerMenuFadesItsSwitchesInAndOutAndTurnsBackMidWay) {
    const engine::Ref<Varnel::UI::SettingsUI> menu = SpawnCornerMenu();
    menu->Init();
    const engine::Ref<engine::Button> sound = ButtonOf(*menu, "SoundButton");
    const engine::Ref<engine::Image> background =
        menu->GetTransform().Find("Background")->RequireComponent<engine::Image>();
    // Init leaves the menu closed with its switches inactive, not merely transparent.
    EXPECT_FALSE(sound->GetObject().IsActiveSelf());

    Press(*menu, "SettingsButton");
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_TRUE(sound->GetObject().IsActiveSelf());
    RunFrames(6);  // 0.1 s of the 0.2 s
    const float opening = background->Alpha();
    EXPECT_GT(opening, 0.3f);
    EXPECT_LT(opening, 0.8f);

    // Pressed halfway through the opening. The closing does not continue from the half-way alpha
    // but jumps to full and fades from there.
    Press(*menu, "SettingsButton");
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_GT(background->Alpha(), 0.9f) << "a closing starts from full";
    RunFrames(6);
    // The switches stay active while they fade and are deactivated only when the fade is over.
    EXPECT_TRUE(sound->GetObject().IsActiveSelf());
    EXPECT_LT(background->Alpha(), 0.6f);
    // 6 + 7 = 13 frames, about 0.217 s at 60 frames a second, which is just past the 0.2 s of the
    // fade.
    RunFrames(7);
    EXPECT_EQ(background->Alpha(), 0);
    EXPECT_EQ(sound->RequireComponent<engine::Image>()->Alpha(), 0);
    EXPECT_FALSE(sound->GetObject().IsActiveSelf());
    EXPECT_FALSE(ButtonOf(*menu, "VibrationButton")->GetObject().IsActiveSelf());

    // Opens again after a complete close, to show that the alpha of the background and of the
    // icons inside the buttons returns to full.
    Press(*menu, "SettingsButton");
    RunFrames(13);
    EXPECT_EQ(background->Alpha(), 1);
    EXPECT_EQ(menu->GetTransform().Find("SoundButton")->Find("Icon")->RequireComponent<engine::Image>()->Alpha(), 1);
}

class SettingsPanelTest : public SettingsTest {
protected:
    // Builds a panel whose privacy button is switched by the argument. The sound button is
    // switched on, while the vibration button has no flag in the JSON and so keeps its default.
    engine::Ref<Varnel::UI::SettingsPanelUI> SpawnPanel(bool showPrivacy) {
        // One button body for five children. The substr(1) calls below drop its opening brace, so
        // the rest continues the object already opened by the child's name.
        const std::string button = R"({ "components": { "RectTransform": {}, "Image": {}, "Button": {} } })";
        return Spawn(R"({
            "name": "Panel",
            "components": {
                "RectTransform": {}, "CanvasGroup": {},
                "SettingsPanelUI": {
                    "showSoundButton": true, "showPrivacyPolicyButton": )" +
                     std::string(showPrivacy ? "true" : "false") + R"(,
                    "settingsButton": "Open", "soundButton": "Sound", "vibrationButton": "Vibration",
                    "sound": "Sound", "vibration": "Vibration", "background": "Dim",
                    "soundOn": "templates/map/sprites/sound_on.svg", "soundOff": "templates/map/sprites/sound_off.svg",
                    "vibrationOn": "templates/map/sprites/vibration_on.svg",
                    "vibrationOff": "templates/map/sprites/vibration_off.svg",
                    "content": ".", "settingsHolder": "Holder", "closeSettingsButton": "Close",
                    "privacyPolicyButton": "Privacy"
                }
            },
            "children": [
                { "name": "Dim", "components": { "RectTransform": {}, "Image": {} } },
                { "name": "Holder", "components": { "RectTransform": {} }, "children": [
                    { "name": "Open", )" +
                     button.substr(1) + R"(,
                    { "name": "Sound", )" +
                     button.substr(1) + R"(,
                    { "name": "Vibration", )" +
                     button.substr(1) + R"(,
                    { "name": "Close", )" +
                     button.substr(1) + R"(,
                    { "name": "Privacy", )" +
                     button.substr(1) + R"(
                ] }
            ]
        })")
            ->RequireComponent<Varnel::UI::SettingsPanelUI>();
    }
};

TEST_F(SettingsPanelTest, TheLoadShowsOnlyTheButtonsInUse) {
    const engine::Ref<Varnel::UI::SettingsPanelUI> panel = SpawnPanel(false);
    // Init is not called in this test: loading the panel is enough to show or hide the buttons.
    EXPECT_TRUE(ButtonOf(*panel, "Sound")->GetObject().IsActiveSelf());
    EXPECT_FALSE(ButtonOf(*panel, "Vibration")->GetObject().IsActiveSelf());
    EXPECT_FALSE(ButtonOf(*panel, "Privacy")->GetObject().IsActiveSelf());
    EXPECT_TRUE(ButtonOf(*SpawnPanel(true), "Privacy")->GetObject().IsActiveSelf());
}

TEST_F(SettingsPanelTest, ThePanelScalesInOverADimmedBackgroundAndLetsTouchesThroughOnceClosed) {
    const engine::Ref<Varnel::UI::SettingsPanelUI> panel = SpawnPanel(true);
    panel->Init();
    const engine::Ref<engine::CanvasGroup> group = panel->RequireComponent<engine::CanvasGroup>();
    const engine::Ref<engine::Image> dim = panel->GetTransform().Find("Dim")->RequireComponent<engine::Image>();
    // After Init the panel is hidden through its canvas group alone. It must also stop blocking
    // raycasts, or an invisible panel would swallow touches meant for what lies beneath.
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->IsInteractable());
    EXPECT_FALSE(group->BlocksRaycasts());

    Press(*panel, "Open");
    EXPECT_TRUE(panel->IsOpened());
    // No time has passed since the press: the group is visible and touchable at once, while the
    // holder starts at half size and the background at zero.
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_FLOAT_EQ(panel->GetTransform().Find("Holder")->LocalScale().x, 0.5f);
    EXPECT_EQ(dim->Alpha(), 0);
    Advance(0.55f);
    EXPECT_FLOAT_EQ(panel->GetTransform().Find("Holder")->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(dim->Alpha(), 0.75f);

    Press(*panel, "Close");
    EXPECT_FALSE(panel->IsOpened());
    // 0.3 s into the closing the group still takes input. At 0.3 + 0.25 = 0.55 s the fade is over
    // and both flags must be off.
    Advance(0.3f);
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_TRUE(group->IsInteractable()) << "until the background has faded";
    Advance(0.25f);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(dim->Alpha(), 0);
    EXPECT_FALSE(group->IsInteractable());
    EXPECT_FALSE(group->BlocksRaycasts());
}

}  // namespace
