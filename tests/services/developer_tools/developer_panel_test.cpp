/*
 * Runs the developer tools inside the booted game, from the hidden spot on the map to the access
 * gate and the tools behind it. A long hold on the spot, with the settings open, shows the gate,
 * and the right code closes it and shows the tool toggles. Closing the gate hides the tools again.
 * Most steps are taps on named objects, with direct calls where a tap cannot reach. The second
 * fixture relaunches the game with different build codes to test the gate alone.
 */
#include "services/developer_tools/developer_panel.h"

#include "services/developer_tools/developer_panel_enabler.h"
#include "services/developer_tools/developer_tools_test.h"
#include "services/developer_tools/perfomance_tester.h"
#include "services/developer_tools/qa_console.h"

namespace {

using Varnel::DeveloperUtilities::AccessPanel;
using Varnel::DeveloperUtilities::DeveloperPanelEnabler;

class DeveloperPanelTest : public DeveloperToolsTest {
protected:
    // Not the opposite of AnyToolShown: this one needs all three toggles and that one a single
    // toggle. Tests expect this to be true or the other to be false, so a set shown in part fails
    // either way.
    static bool ToolsShown() {
        return CanTap("QAConsoleToggle") && CanTap("PerformanceTesterToggle") && CanTap("DebugConsoleToggle");
    }
    static bool AnyToolShown() {
        return CanTap("QAConsoleToggle") || CanTap("PerformanceTesterToggle") || CanTap("DebugConsoleToggle");
    }
};

TEST_F(DeveloperPanelTest, TheSpotOpensTheGateOnlyWhenHeldForFiveSecondsWhileTheSettingsAreOpen) {
    BootToTheMap();
    EXPECT_FALSE(AnyToolShown());

    // The second argument is how long the press is held, in seconds. 5.5 s would be enough if the
    // settings were open.
    Tap("DeveloperSpot", 5.5f);
    EXPECT_FALSE(GateShown()) << "the settings are closed";

    Tap("SettingsButton");
    Advance(0.5f);
    // The hold and the second after it make 5.8 s together, so a timer that ran on after the
    // release would open the gate.
    Tap("DeveloperSpot", 4.8f);
    Advance(1);
    EXPECT_FALSE(GateShown()) << "let go too early";

    Tap("DeveloperSpot", 5.1f);
    EXPECT_TRUE(GateShown());
    EXPECT_FALSE(AnyToolShown());
}

TEST_F(DeveloperPanelTest, ASecondPressEndsTheHoldBeforeIt) {
    BootToTheMap();
    Tap("SettingsButton");
    Advance(0.5f);
    DeveloperPanelEnabler& spot = *engine::FindComponent<DeveloperPanelEnabler>();

    // Two presses without a release between them are sent straight to the component. Together they
    // last 3 + 2.5 = 5.5 s, so the gate would open if the first hold still counted.
    spot.OnPointerDown({});
    Advance(3);
    spot.OnPointerDown({});
    Advance(2.5f);
    EXPECT_FALSE(GateShown());
    spot.OnPointerUp({});
    // Brings the second hold to 5.5 s as well, had the release not ended it.
    Advance(3);
    EXPECT_FALSE(GateShown()) << "the second hold was let go after 2.5 s";
}

TEST_F(DeveloperPanelTest, AWrongCodeChangesNothingAndTheRightOneShowsEveryTool) {
    BootToTheMap();
    OpenTheGate();

    // Five logins with nothing typed come first, so repeated failures must not keep the right code
    // out later.
    for (int attempt = 0; attempt < 5; ++attempt) Tap("AccessLoginButton");
    Type("AccessCodeField", "246");
    Tap("AccessLoginButton");
    EXPECT_TRUE(GateShown());
    EXPECT_FALSE(AnyToolShown());

    // Typing adds to the field, so "8" completes the "246" left there by the failed attempt.
    Type("AccessCodeField", "8");
    Tap("AccessLoginButton");
    EXPECT_FALSE(GateShown());
    EXPECT_TRUE(ToolsShown());
}

TEST_F(DeveloperPanelTest, HoldingAgainWhileTheGateShowsKeepsOneGate) {
    BootToTheMap();
    OpenTheGate();
    // Despite its name, TogglePanel leaves a gate that is showing open, and it adds no second one.
    engine::FindComponent<Varnel::DeveloperUtilities::DeveloperPanel>()->TogglePanel();
    RunFrames();

    EXPECT_TRUE(GateShown());
    EXPECT_EQ(engine::FindComponents<AccessPanel>().size(), 1u);
}

TEST_F(DeveloperPanelTest, ClosingTheGateHidesTheToolsWhichComeBackWithTheirPanelsAsTheyWere) {
    BootToTheMap();
    LogIn();
    // Opens one panel and leaves the performance tester closed, so the last checks can tell
    // restored states from a reset to all open or all closed.
    Tap("QAConsoleToggle");
    ASSERT_TRUE(CanTap("QAAddCoinsButton"));
    Varnel::DeveloperUtilities::DeveloperPanel& panel =
        *engine::FindComponent<Varnel::DeveloperUtilities::DeveloperPanel>();

    // The open console covers the spot, so the gate comes back as it does after a hold.
    panel.TogglePanel();
    RunFrames();
    Tap("AccessCloseButton");
    EXPECT_FALSE(AnyToolShown());
    EXPECT_FALSE(CanTap("QAAddCoinsButton"));

    panel.TogglePanel();
    RunFrames();
    Tap("AccessLoginButton");  // The field still holds the code.
    EXPECT_TRUE(ToolsShown());
    EXPECT_TRUE(CanTap("QAAddCoinsButton"));
    EXPECT_TRUE(engine::FindComponent<Varnel::DeveloperUtilities::QAConsole>()->IsOpened());
    EXPECT_FALSE(engine::FindComponent<Varnel::DeveloperUtilities::PerfomanceTester>()->IsOpened());
}

/// The gate on its own, with whatever code a build may carry.
class AccessCodeTest : public DeveloperToolsTest {
protected:
    bool Admits(const std::string& buildCode, const std::string& typed) {
        // The code has to be set before the relaunch for the new run to see it, and the gate is
        // looked up after the boot because it belongs to that run.
        settings.buildSettings[AccessPanel::AccessCodeSetting] = buildCode;
        Relaunch();
        BootToTheMap();
        AccessPanel& gate = *engine::FindComponent<AccessPanel>();
        gate.Show();
        bool admitted = false;
        gate.OnAccessGranted.Subscribe(engine::Lifetime::Forever(), [&] { admitted = true; });
        engine::FindObject("AccessCodeField")->RequireComponent<engine::InputField>()->SetText(typed);
        gate.OnLoginButtonClicked();
        // The gate closes exactly when the code is admitted; a refusal leaves it showing.
        EXPECT_EQ(gate.IsShown(), !admitted);
        return admitted;
    }
};

TEST_F(AccessCodeTest, OnlyTheExactFourDigitCodeOfTheBuildIsAdmitted) {
    // Spaces are not trimmed, and a shorter or longer text is refused. In the last rows both texts
    // are equal, so the refusal comes from the form of the build's code: it has to be four digits
    // from 0 to 9, and matching digits of another script do not count.
    const struct {
        const char* build;
        const char* typed;
        bool admitted;
    } cases[] = {
        {"2468", "2468", true},
        {"2468", "2468 ", false},
        {"2468", " 2468", false},
        {"2468", "246", false},
        {"2468", "24680", false},
        {"2468", "", false},
        {"0000", "0000", true},
        // A build without a proper code keeps the tools shut for every text.
        {"", "", false},
        {"abcd", "abcd", false},
        {"12345", "12345", false},
        {"12a4", "12a4", false},
        {"١٢٣٤", "١٢٣٤", false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Admits(row.build, row.typed), row.admitted)
            << "build \"" << row.build << "\", typed \"" << row.typed << "\"";
    }
}

}  // namespace
