/*
 * Loads the map screen's template under a canvas and checks its buttons, its mission caption and
 * its showing and hiding. Buttons are pressed by raising their click event directly, so layout and
 * covering objects play no part. The fixture runs no frame of its own, which lets a test look at
 * the screen before its start hooks have run.
 */
#include "screens/map/meta_ui.h"

#include "support/engine_test.h"

namespace {

class MetaUITest : public EngineTest {
protected:
    MetaUITest() {
        metaUI = Spawn(R"({ "name": "Screens", "components": { "RectTransform": {}, "Canvas": {} },
                            "children": [{ "template": "templates/map/meta_ui.json" }] })")
                     ->GetTransform()
                     .Find("MetaUI")
                     ->RequireComponent<MetaUI>();
    }

    void Press(std::string_view button) const {
        metaUI->GetTransform().Find(button)->RequireComponent<engine::Button>()->OnClick.Raise();
    }
    // Hiding the screen switches this child and not the screen's own object.
    engine::Object& Content() const { return metaUI->GetTransform().Find("Content")->GetObject(); }

    engine::Ref<MetaUI> metaUI;
};

TEST_F(MetaUITest, TheButtonsRaiseTheMapsEventsFromTheFirstFrameOn) {
    std::vector<std::string> raised;
    // Builds a handler that keeps its own copy of the name and appends it to the shared list, so
    // one list records the order across all three events.
    const auto note = [&raised](std::string what) { return [&raised, what] { raised.push_back(what); }; };
    metaUI->OnBattlePress.Subscribe(engine::Lifetime::Forever(), note("battle"));
    metaUI->LevelControllerUI()->OnNextLevel.Subscribe(engine::Lifetime::Forever(), note("next"));
    metaUI->LevelControllerUI()->OnPreviousLevel.Subscribe(engine::Lifetime::Forever(), note("previous"));

    Press("BattleButton");
    EXPECT_TRUE(raised.empty()) << "wired before the first frame";
    // The buttons are wired during this frame. The press before it is lost, not queued, which is
    // why the final list holds one "battle".
    RunFrames();
    Press("BattleButton");
    Press("NextButton");
    Press("PreviousButton");
    EXPECT_EQ(raised, (std::vector<std::string>{"battle", "next", "previous"}));
}

TEST_F(MetaUITest, TheCaptionNamesTheMissionAndTheScreenShowsAndHidesItsContent) {
    metaUI->SetMissionText(12);
    EXPECT_EQ(metaUI->GetTransform().Find("MissionText")->RequireComponent<engine::Text>()->GetText(), "Mission 12");
    EXPECT_TRUE(Content().IsActiveSelf()) << "the map screens start shown";

    metaUI->Hide();
    EXPECT_FALSE(Content().IsActiveSelf());
    EXPECT_TRUE(metaUI->GetObject().IsActive()) << "the screen itself stays on";
    metaUI->Show();
    EXPECT_TRUE(Content().IsActiveSelf());
}

}  // namespace
