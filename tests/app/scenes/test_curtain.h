#pragma once

#include <vector>

#include "app/scenes/base_scene_fader_animation.h"
#include "app/scenes/scene_fader_controller.h"
#include "support/engine_test.h"

/// A curtain style that only records what it is asked, and ends its animations when the test says so.
class TestCurtainAnimation final : public Varnel::SceneFader::BaseSceneFaderAnimation {
public:
    void Hide(engine::Action callback) override { hides.push_back(std::move(callback)); }
    void HideImmediately() override { ++hiddenAtOnce; }
    void Show(engine::Action callback) override { shows.push_back(std::move(callback)); }
    void ShowImmediately() override { ++shownAtOnce; }

    /// Ends the animation that the call of that number started.
    void FinishShow(size_t call = 0) { Finish(shows, call); }
    void FinishHide(size_t call = 0) { Finish(hides, call); }

    std::vector<engine::Action> shows;
    std::vector<engine::Action> hides;
    int shownAtOnce = 0;
    int hiddenAtOnce = 0;

private:
    static void Finish(std::vector<engine::Action>& calls, size_t call) {
        ASSERT_LT(call, calls.size());
        if (calls[call]) calls[call]();
    }
};

/// A controller with the recording style, kept across scene loads as the application's is.
struct TestCurtain {
    engine::Ref<Varnel::SceneFader::SceneFaderController> controller;
    engine::Ref<TestCurtainAnimation> look;
    engine::Ref<engine::CanvasGroup> group;

    bool BlocksInput() const { return group->BlocksRaycasts(); }
};

class CurtainTest : public EngineTest {
protected:
    /// The shipped map and battle bring the whole game with them; here the build's scenes load as empty stand-ins.
    CurtainTest() {
        for (const char* scene : {"scenes/map.json", "scenes/battle.json"}) {
            engine::Content::AddFile(scene, R"({"children": []})");
        }
    }

    /// `components` go on the controller's object beside it; they may leave out the canvas group.
    TestCurtain SpawnTestCurtain(const std::string& components = R"("CanvasGroup": {},)");
    /// A copy of a shipped curtain template, kept across scene loads.
    engine::Ref<Varnel::SceneFader::SceneFaderController> SpawnCurtain(const std::string& file);
};
