/*
 * Pins the order in which the controller blocks input, calls back and changes its shown state. The
 * look of the test curtain notes each request and ends it only when a test calls FinishShow or
 * FinishHide, so the moments in between can be checked. Input is blocked from the start of a show
 * to the end of a hide, and the shown state changes last, after the callback. Calls that do not
 * fit the shown state are dropped together with their callbacks.
 */
#include "app/scenes/scene_fader_controller.h"

#include "app/scenes/test_curtain.h"

namespace {

class SceneFaderControllerTest : public CurtainTest {
protected:
    /// A curtain past its first frame, which leaves it up.
    TestCurtain SpawnStarted() {
        TestCurtain curtain = SpawnTestCurtain();
        RunFrames();
        return curtain;
    }
};

TEST_F(SceneFaderControllerTest, StartsCoveredWithInputBlocked) {
    TestCurtain curtain = SpawnTestCurtain();
    EXPECT_FALSE(curtain.controller->Shown()) << "nothing happens before the first frame";

    RunFrames();

    EXPECT_TRUE(curtain.controller->Shown());
    EXPECT_TRUE(curtain.BlocksInput());
    EXPECT_EQ(curtain.look->shownAtOnce, 1);
}

TEST_F(SceneFaderControllerTest, ShowBlocksAtOnceAndIsUpOnlyAfterTheCallerWasCalledBack) {
    TestCurtain curtain = SpawnStarted();
    curtain.controller->HideImmediately();
    ASSERT_FALSE(curtain.BlocksInput());
    // The flag starts with the value the callback must not leave, so a callback that never ran
    // fails too.
    bool shownDuringCallback = true;

    curtain.controller->Show([&] { shownDuringCallback = curtain.controller->Shown(); });

    EXPECT_TRUE(curtain.BlocksInput()) << "the curtain is moving";
    EXPECT_FALSE(curtain.controller->Shown());
    curtain.look->FinishShow();
    EXPECT_FALSE(shownDuringCallback);
    EXPECT_TRUE(curtain.controller->Shown());
}

TEST_F(SceneFaderControllerTest, HideLetsInputThroughBeforeCallingBackAndIsDownOnlyAfterwards) {
    TestCurtain curtain = SpawnStarted();
    bool blockedDuringCallback = true;
    bool shownDuringCallback = false;

    // The two readings differ: input is already free when the callback runs, but the curtain still
    // counts as up.
    curtain.controller->Hide([&] {
        blockedDuringCallback = curtain.BlocksInput();
        shownDuringCallback = curtain.controller->Shown();
    });

    EXPECT_TRUE(curtain.controller->Shown()) << "still up while the hide runs";
    EXPECT_TRUE(curtain.BlocksInput());
    curtain.look->FinishHide();
    EXPECT_FALSE(blockedDuringCallback);
    EXPECT_TRUE(shownDuringCallback);
    EXPECT_FALSE(curtain.controller->Shown());
}

TEST_F(SceneFaderControllerTest, CallsThatFindTheCurtainInTheWrongStateDoNothing) {
    TestCurtain curtain = SpawnStarted();
    int calls = 0;
    const auto count = [&] { ++calls; };

    curtain.controller->Show(count);
    curtain.controller->ShowImmediately();
    EXPECT_TRUE(curtain.look->shows.empty()) << "already up";
    EXPECT_EQ(curtain.look->shownAtOnce, 1);

    curtain.controller->Hide();
    curtain.controller->Show(count);
    EXPECT_TRUE(curtain.look->shows.empty()) << "a show during a hide finds the curtain still up";
    curtain.look->FinishHide();

    curtain.controller->Hide(count);
    curtain.controller->HideImmediately();
    // The one entry is the hide from above; a hide of a curtain that is down adds none.
    EXPECT_EQ(curtain.look->hides.size(), 1u) << "already down";
    EXPECT_EQ(curtain.look->hiddenAtOnce, 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneFaderControllerTest, TwoShowsBothReachTheStyleAndEachCallsItsOwnCallback) {
    TestCurtain curtain = SpawnStarted();
    curtain.controller->HideImmediately();
    std::vector<int> called;

    curtain.controller->Show([&] { called.push_back(1); });
    curtain.controller->Show([&] { called.push_back(2); });
    ASSERT_EQ(curtain.look->shows.size(), 2u);
    // Finishing in reverse shows that each callback belongs to its own request: the second raises
    // the curtain, and the first still calls back although it is up by then.
    curtain.look->FinishShow(1);
    curtain.look->FinishShow(0);

    EXPECT_EQ(called, (std::vector<int>{2, 1}));
    EXPECT_TRUE(curtain.controller->Shown());
}

TEST_F(SceneFaderControllerTest, WithoutACanvasGroupOrAStyleNothingHappens) {
    // One curtain has a style but no group and the other a group but no style, so each missing
    // half is tried alone.
    TestCurtain withoutGroup = SpawnTestCurtain("");
    const engine::Ref<Varnel::SceneFader::SceneFaderController> withoutStyle =
        Spawn(R"({ "components": { "CanvasGroup": {}, "SceneFaderController": {} } })")
            ->RequireComponent<Varnel::SceneFader::SceneFaderController>();
    RunFrames();

    for (const auto& controller : {withoutGroup.controller, withoutStyle}) {
        controller->ShowImmediately();
        controller->Show([] { ADD_FAILURE() << "no callback without a style and a group"; });
        EXPECT_FALSE(controller->Shown());
    }
    EXPECT_EQ(withoutGroup.look->shownAtOnce, 0);
    EXPECT_TRUE(withoutGroup.look->shows.empty());
}

}  // namespace
