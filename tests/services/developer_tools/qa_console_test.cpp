/*
 * Checks the cheat console through the buttons of its panel and, once the panel is closed or a
 * battle runs, by calling the component directly. The tests that use the panel boot, log in and
 * tap the toggle first, and those about progress or coins compare the result with the save file as
 * a new reader loads it. The level parser and the frame rate calculation are run over tables of
 * inputs, and the register of hideable contents is tested with spawned objects.
 */
#include "services/developer_tools/qa_console.h"

#include <limits>

#include "app/progress/game_resources_controller.h"
#include "battle/pause/pause_controller.h"
#include "engine/ui/image.h"
#include "screens/end/lose_ui.h"
#include "screens/end/win_ui.h"
#include "services/developer_tools/developer_tools_test.h"
#include "services/developer_tools/fps_counter.h"
#include "services/developer_tools/qa_hide_content_base.h"

namespace {

using Varnel::DeveloperUtilities::FPSCounter;
using Varnel::DeveloperUtilities::QAConsole;
using Varnel::UI::LoseUI;
using Varnel::UI::WinUI;

class QAConsoleTest : public DeveloperToolsTest {
protected:
    /// Boots, logs in and opens the console's panel.
    void OpenTheConsole() {
        BootToTheMap();
        LogIn();
        Tap("QAConsoleToggle");
        ASSERT_TRUE(CanTap("QALoadLevelButton"));
    }

    // Puts the text straight into the field, replacing what was there, so that blanks and signs
    // reach the button exactly as given.
    void LoadLevel(const std::string& typed) {
        engine::FindObject("QALevelField")->RequireComponent<engine::InputField>()->SetText(typed);
        Tap("QALoadLevelButton");
    }

    static QAConsole& Console() { return *engine::FindComponent<QAConsole>(); }
    // Resolved anew at each call from the current scene's container, so the result belongs to the
    // scene that is current at that moment.
    static GameResourcesController& Resources() {
        return *engine::Scenes::CurrentContainer().Resolve<GameResourcesController>();
    }
    static std::string UiButtonText() {
        return engine::FindObject("QAToggleUIButton")
            ->GetTransform()
            .Find("Label")
            ->RequireComponent<engine::Text>()
            ->GetText();
    }
};

TEST_F(QAConsoleTest, TheLevelTextIsReadAsAWholeNumber) {
    // Blanks around the number and a single sign are accepted, and the whole range of int is
    // covered. One past the maximum, 2147483648, gives no level instead of being cut down to the
    // largest one.
    const struct {
        const char* text;
        std::optional<int> level;
    } cases[] = {
        {"12", 12},
        {" 12", 12},
        {"12 \t", 12},
        {"+7", 7},
        {"-3", -3},
        {"0", 0},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", {}},
        {"", {}},
        {"  ", {}},
        {"abc", {}},
        {"1.5", {}},
        {"12a", {}},
        {"1 2", {}},
        {"+", {}},
        {"-", {}},
        {"+-1", {}},
        {"--1", {}},
        {"++1", {}},
    };
    for (const auto& row : cases) EXPECT_EQ(QAConsole::ParseLevel(row.text), row.level) << '"' << row.text << '"';
}

TEST_F(QAConsoleTest, AnyLevelNumberLeavesAGameThatCanBePlayedNowAndAtTheNextLaunch) {
    // Covers a leading blank, an ordinary level, zero, a negative number and both ends of int.
    for (const char* typed : {" 12", "2", "0", "-3", "2147483647", "-2147483648"}) {
        SCOPED_TRACE(typed);
        Relaunch();
        OpenTheConsole();

        LoadLevel(typed);
        EXPECT_FALSE(Console().IsOpened());
        EXPECT_FALSE(CanTap("QALoadLevelButton"));
        EXPECT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }));
        // The number is saved as typed, so -3 stays -3 in the file. Starting a battle therefore
        // has to cope with values for which no level exists.
        EXPECT_EQ(SavedGame().Progress.Level, *QAConsole::ParseLevel(typed));

        // This second launch has only the saved level to go by, which shows that the file itself
        // leads to a playable battle.
        Relaunch();
        BootToTheMap();
        Tap("BattleButton");
        EXPECT_TRUE(AdvanceUntil([] { return engine::Scenes::CurrentName() == "battle"; }));
    }
    TakeLog(engine::LogLevel::Warning);
}

TEST_F(QAConsoleTest, ALevelTextThatIsNoNumberChangesNothing) {
    OpenTheConsole();
    const int saved = SavedGame().Progress.Level;

    LoadLevel("1.5");
    // Gives a scene load or a save that was started by mistake the time to show itself.
    Advance(1);

    EXPECT_TRUE(Console().IsOpened());
    EXPECT_TRUE(CanTap("QALoadLevelButton"));
    EXPECT_EQ(SavedGame().Progress.Level, saved);
}

TEST_F(QAConsoleTest, EachPressAddsTheCoinAmountAndSavesIt) {
    OpenTheConsole();
    for (int press = 1; press <= 3; ++press) {
        Tap("QAAddCoinsButton");
        // A new game starts without coins, so the totals are 1000, 2000 and 3000. Reading the file
        // inside the loop proves that the amount is written at each press, not later on.
        EXPECT_EQ(Resources().Coins(), 1000 * press);
        EXPECT_EQ(SavedGame().Resources.Coins, 1000 * press);
    }

    Tap("QAClearCoinsButton");
    EXPECT_EQ(SavedGame().Resources.Coins, 0);
}

TEST_F(QAConsoleTest, TheOutcomeCheatsOnlyOpenTheEndScreensAndDoNothingOnceTheBattleHasGone) {
    OpenTheConsole();
    // Closes the panel again before the battle starts, which is why the cheats below are called on
    // the component.
    Tap("QAConsoleToggle");
    Tap("BattleButton");
    ASSERT_TRUE(AdvanceUntil([] { return engine::Scenes::CurrentName() == "battle"; }));
    Advance(2);
    // Taken inside the battle, so a later difference could come only from the cheats or from
    // leaving the end screen.
    const SaveLoadSystem::SaveData before = SavedGame();

    Console().WinLevel();
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("WinContinueButton"); }));
    EXPECT_FALSE(engine::FindComponent<PauseController>()->IsPause());
    // The win screen is open at this point, yet neither coins nor completed levels have moved: the
    // cheat shows the screen without the reward of a real win.
    EXPECT_EQ(SavedGame().Resources.Coins, before.Resources.Coins);
    EXPECT_EQ(SavedGame().Progress.CompleteLevels, before.Progress.CompleteLevels);

    Tap("WinContinueButton");
    ASSERT_TRUE(AdvanceUntil([] { return CanTap("BattleButton"); }));
    // There is no battle on the map, so both calls must pass without effect. The wait of 1.5
    // seconds is the same one that is enough for the lose screen to open further down, so a
    // delayed opening would be caught.
    Console().WinLevel();
    Console().LoseLevel();
    Advance(1.5f);
    EXPECT_FALSE(engine::FindComponent<WinUI>()->IsOpen());
    EXPECT_FALSE(engine::FindComponent<LoseUI>()->IsOpen());
    EXPECT_TRUE(CanTap("BattleButton"));

    Tap("BattleButton");
    ASSERT_TRUE(AdvanceUntil([] { return engine::Scenes::CurrentName() == "battle"; }));
    Advance(2);
    Console().LoseLevel();
    Advance(1.5f);
    EXPECT_TRUE(engine::FindComponent<LoseUI>()->IsOpen());
    EXPECT_EQ(SavedGame().Progress.CompleteLevels, before.Progress.CompleteLevels);
}

TEST_F(QAConsoleTest, TheUiButtonFlipsEveryRegisteredContentFromItsOwnState) {
    OpenTheConsole();
    // The alpha of cc is 204 of 255, or 0.8, and has to come back exactly that way. The second
    // image starts with alpha 0 and must still be transparent after the UI is shown again.
    const engine::Ref<engine::Object> bright = Spawn(R"({ "components": {
        "RectTransform": {}, "Image": { "color": "#ffffffcc" }, "QAHideGraphicElementContent": {} } })");
    const engine::Ref<engine::Object> clear = Spawn(R"({ "components": {
        "RectTransform": {}, "Image": { "color": "#ffffff00" }, "QAHideGraphicElementContent": {} } })");
    const engine::Ref<engine::Object> box = Spawn(R"({ "components": { "QAHideObjectContent": {} } })");
    const engine::Ref<engine::Object> layer = Spawn(R"({ "components": {
        "RectTransform": {}, "Canvas": {}, "QAHideCanvasContent": {} } })");
    RunFrames();
    const auto alpha = [](const engine::Ref<engine::Object>& object) {
        return object->RequireComponent<engine::Image>()->GetColor().a;
    };

    Tap("QAToggleUIButton");
    EXPECT_EQ(UiButtonText(), "Show UI");
    EXPECT_FALSE(Console().ShowsUI());
    EXPECT_EQ(alpha(bright), 0);
    EXPECT_EQ(alpha(clear), 0);
    EXPECT_FALSE(box->IsActiveSelf());
    EXPECT_FALSE(layer->RequireComponent<engine::Canvas>()->IsEnabled());
    EXPECT_FALSE(CanTap("BattleButton")) << "the menu is hideable";

    // Registers while the UI is hidden and isn't brought into line with the console's state, so
    // from here on it runs opposite to the others.
    const engine::Ref<engine::Object> late = Spawn(R"({ "components": { "QAHideObjectContent": {} } })");
    RunFrames();
    Tap("QAToggleUIButton");
    EXPECT_EQ(UiButtonText(), "Hide UI");
    EXPECT_NEAR(alpha(bright), 0.8f, 1e-6f);
    EXPECT_EQ(alpha(clear), 0);
    EXPECT_TRUE(box->IsActiveSelf());
    EXPECT_TRUE(layer->RequireComponent<engine::Canvas>()->IsEnabled());
    EXPECT_FALSE(late->IsActiveSelf()) << "it came in shown, so it flipped to hidden";

    // Destroyed contents must leave the register, because the next tap goes through everything
    // that is still in it.
    late->Destroy();
    box->Destroy();
    RunFrames();
    Tap("QAToggleUIButton");
    EXPECT_EQ(alpha(bright), 0);
}

TEST_F(QAConsoleTest, AnInactiveContentRegistersWhenFirstActivated) {
    BootToTheMap();
    // The map brings hideable contents of its own, so the test compares with this count and not
    // with zero.
    const size_t registered = QAConsole::HideableContents().size();
    const engine::Ref<engine::Object> box =
        Spawn(R"({ "active": false, "components": { "QAHideObjectContent": {} } })");
    RunFrames();
    EXPECT_EQ(QAConsole::HideableContents().size(), registered);

    box->SetActive(true);
    RunFrames();
    EXPECT_EQ(QAConsole::HideableContents().size(), registered + 1);
    box->Destroy();
    RunFrames();
    EXPECT_EQ(QAConsole::HideableContents().size(), registered);
}

TEST_F(QAConsoleTest, TheFrameRateIsTheWholeNumberOfFramesASecond) {
    // Fractions are cut off, not rounded: 58.5 frames a second give 58, and frames of two seconds
    // give 0. Zero, negative and NaN durations also give 0, while 1e-12 would make a rate far
    // beyond int and is held at its maximum.
    const struct {
        float frameSeconds;
        int rate;
    } cases[] = {
        {0, 0},    {-0.1f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {0.02f, 50}, {1.f / 58.5f, 58},
        {0.5f, 2}, {2, 0},     {1e-12f, std::numeric_limits<int>::max()},
    };
    for (const auto& row : cases) EXPECT_EQ(FPSCounter::RateOf(row.frameSeconds), row.rate) << row.frameSeconds;

    OpenTheConsole();
    Tap("QAFpsButton");
    Advance(1);
    const FPSCounter& counter = *engine::FindComponent<FPSCounter>();
    EXPECT_GE(counter.AverageFramerate(), 59);
    EXPECT_EQ(counter.RequireComponent<engine::Text>()->GetText(),
              fmt::format("{} FPS", static_cast<int>(counter.AverageFramerate())));
    // The same button works as a switch: the second tap deactivates the counter's whole object.
    Tap("QAFpsButton");
    EXPECT_FALSE(counter.GetObject().IsActiveSelf());
}

TEST_F(QAConsoleTest, OpeningThePanelShowsTheSceneAndTheBuild) {
    OpenTheConsole();
    const auto text = [](std::string_view name) {
        return engine::FindObject(name)->RequireComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(text("QASceneName"), "SCENE NAME: map");
    EXPECT_EQ(text("QASceneNumber"), "SCENE NUMBER IN BUILD: 1");
    EXPECT_EQ(text("QABuildVersion"), "BUILD VERSION: 1.0.0");
}

}  // namespace
