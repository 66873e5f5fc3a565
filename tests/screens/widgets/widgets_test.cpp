/*
 * Spawns interface widgets into the shell's container, changes the services or raises the loader
 * events they follow, and reads the result back from their objects. Widgets and tests share the
 * same services, so a balance or level set here reaches the widget without a direct call. Other
 * widgets are driven through their own methods. Checks made before the next frame show what a
 * widget does at once, and checks after RunFrames or Advance show what it does over time.
 */
#include "app/shell_test.h"
#include "app/states/loading_scene_application_state.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "platform/local/silent_haptics.h"
#include "platform/service.h"
#include "screens/widgets/coins_ui.h"
#include "screens/widgets/level_ui.h"
#include "screens/widgets/levels_progress_ui.h"
#include "screens/widgets/progress_bar.h"
#include "screens/widgets/stage_progress.h"
#include "screens/widgets/stars_ui.h"

namespace {

using namespace Varnel::UI;

/// The widgets on the application's services, injected from the shell's container.
class WidgetsTest : public ShellTest {
protected:
    // Instantiating in the shell's container, and not in a container of its own, gives the widget
    // the very services the tests hold. The JSON may name a template and override some of its
    // component fields.
    engine::Ref<engine::Object> SpawnWidget(const std::string& json) {
        return engine::Instantiate(Template(json), {.container = *container});
    }

    // The named object has to exist and carry a Text, since the result of Find is used unchecked.
    static std::string TextOf(const engine::Object& root, std::string_view name) {
        return root.GetTransform().Find(name)->RequireComponent<engine::Text>()->GetText();
    }

    static float ScaleOf(const engine::Object& root, std::string_view name) {
        return root.GetTransform().Find(name)->LocalScale().x;
    }
};

TEST_F(WidgetsTest, TheCoinCounterAgreesWithTheRecordHoweverTheBalanceChanges) {
    resources->SetCoins(40);
    const engine::Ref<engine::Object> counter = SpawnWidget(R"({"template": "templates/widgets/coins_ui.json"})");
    RunFrames();
    EXPECT_EQ(TextOf(*counter, "CoinsText"), "40");

    // No frame runs before the check below, so the counter has to answer SetCoins directly and not
    // wait for its next update.
    resources->SetCoins(125);
    EXPECT_EQ(TextOf(*counter, "CoinsText"), "125") << "in the same frame";

    // Paid into the record directly, as the win reward and the lose screen do.
    saves->Data()->Resources.Coins += 100;
    // A direct write bypasses SetCoins, so the label is checked after frames have run: 125 + 100 =
    // 225.
    RunFrames();
    EXPECT_EQ(TextOf(*counter, "CoinsText"), "225");

    // The save system replaces the record when it is initialised again.
    saves->Initialize();
    RunFrames();
    // The expected text is read from the service after the record was replaced, so the check holds
    // whatever balance Initialize brings. A counter still reading the old record would show that
    // one's coins.
    EXPECT_EQ(TextOf(*counter, "CoinsText"), std::to_string(resources->Coins()));
}

TEST_F(WidgetsTest, ARisingBalancePulsesTheCoinAndARisingOneMidPulseStartsItAgain) {
    resources->SetCoins(10);
    // The override fixes the pulse at 1 to 1.25 over 0.5 s, so the numbers below do not hang on
    // the template's values.
    const engine::Ref<engine::Object> counter = SpawnWidget(R"({"template": "templates/widgets/coins_ui.json",
        "components": {"CoinsPulseUI": {"pulseMinMax": [1, 1.25], "pulseDuration": 0.5}}})");
    RunFrames();

    resources->SetCoins(5);
    RunFrames(3);
    EXPECT_EQ(ScaleOf(*counter, "CoinIcon"), 1) << "a falling balance never pulses";

    // From 5 to 20 the balance rises, which starts a pulse. The scale is read in the same frame.
    resources->SetCoins(20);
    EXPECT_EQ(ScaleOf(*counter, "CoinIcon"), 1) << "a pulse starts from its small scale";
    // Half the duration would give 1.125 on a straight line. The check asks for more than 1.1 and
    // leaves the exact curve open.
    Advance(0.25f);
    EXPECT_GT(ScaleOf(*counter, "CoinIcon"), 1.1f);
    // Another rise in the middle of the pulse puts the icon back to its small scale at once.
    resources->SetCoins(30);
    EXPECT_EQ(ScaleOf(*counter, "CoinIcon"), 1);
    // 0.6 s is past the whole 0.5 s pulse, and the icon is then at the large scale, not back at 1.
    Advance(0.6f);
    EXPECT_NEAR(ScaleOf(*counter, "CoinIcon"), 1.25f, 1e-4f);
}

TEST_F(WidgetsTest, TheRestartButtonRestsWhileALoadRunsAndTheCaptionShowsTheLevelAfterIt) {
    // "Stage {0}" differs from the template's own "Level 1", so the caption itself tells whether
    // the widget has written it yet.
    const engine::Ref<engine::Object> caption = SpawnWidget(R"({"template": "templates/widgets/level_ui.json",
        "components": {"LevelUI": {"levelFormat": "Stage {0}"}}})");
    RunFrames();
    const engine::Ref<engine::Button> restart =
        caption->GetTransform().Find("RestartButton")->RequireComponent<engine::Button>();
    const engine::Ref<SceneLoader> loader = container->Resolve<SceneLoader>();
    // Set before the load events are raised. The caption keeps its old text through the start of
    // the load and takes the new level with OnLevelLoaded.
    progress->SetCurrentLevel(3);

    loader->OnLevelStartLoading.Raise();
    EXPECT_FALSE(restart->IsInteractable());
    EXPECT_EQ(TextOf(*caption, "LevelText"), "Level 1") << "as the template has it until the load is done";
    loader->OnLevelLoaded.Raise();
    EXPECT_TRUE(restart->IsInteractable());
    EXPECT_EQ(TextOf(*caption, "LevelText"), "Stage 3");

    restart->OnClick.Raise();
    EXPECT_TRUE(IsIn<LoadingSceneApplicationState>()) << "the current level loads again";
    // The cast is unchecked and relies on the shell having SilentHaptics as its haptics service.
    // Its record of played effects shows that one click gives one effect.
    const auto& played = static_cast<platform::SilentHaptics&>(platform::Service<platform::Haptics>::Get()).played;
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(WidgetsTest, TheMarkersAreSpacedByTheirMeanWidthAndCentredOnTheRow) {
    // The spacing is the mean width of the markers. For three it is (100 + 100 + 160) / 3 = 120,
    // giving -120, 0 and 120. For four it is 460 / 4 = 115, and the first centre is -1.5 * 115 =
    // -172.5.
    struct Case {
        int count;
        std::vector<float> centres;
    };
    // Markers 100 wide and a last one 160 wide.
    const Case cases[] = {{1, {0}}, {3, {-120, 0, 120}}, {4, {-172.5f, -57.5f, 57.5f, 172.5f}}};
    // Both files have to be added before a row is spawned, because the row names them as its
    // prefabs. The last one builds on the first and changes its size alone.
    engine::Content::AddFile("marker.json", R"({"components": {"RectTransform": {"sizeDelta": [100, 100]},
        "Image": {}, "LevelInProgressBarUI": {"icon": ".", "activeSprite": "ui/sprites/panel.json",
        "inactiveSprite": "ui/sprites/bar.json", "completedSprite": "ui/sprites/button.json"}}})");
    engine::Content::AddFile("last.json", R"({"template": "marker.json",
        "components": {"RectTransform": {"sizeDelta": [160, 160]}}})");
    for (const Case& c : cases) {
        // Doubled braces are literal ones for Format, and {0} takes the number of markers.
        const engine::Ref<LevelsProgressUI> row =
            SpawnWidget(engine::Format(R"({{"components": {{"RectTransform": {{}}, "Canvas": {{}}, "LevelsProgressUI":
                {{"commonLevelPrefab": "marker.json", "lastLevelPrefab": "last.json", "levelsCount": {0}}}}}}})",
                                       c.count))
                ->RequireComponent<LevelsProgressUI>();
        RunFrames();
        ASSERT_EQ(row->Levels().size(), c.centres.size());
        for (size_t marker = 0; marker < c.centres.size(); ++marker) {
            EXPECT_NEAR(row->Levels()[marker]->GetTransform().LocalPosition().x, c.centres[marker], 0.01f)
                << c.count << " markers, marker " << marker;
        }
        // Holds for a row of one as well: its single marker is made from the last template.
        const engine::Ref<engine::RectTransform> last = row->Levels().back()->RequireComponent<engine::RectTransform>();
        EXPECT_EQ(last->SizeDelta().x, 160) << "the last marker is the last template's";
    }
}

TEST_F(WidgetsTest, AnActiveMarkerPulsesUntilItIsCompletedAndEveryLoadShowsThemAllInactive) {
    const engine::Ref<LevelsProgressUI> row =
        SpawnWidget(R"({"template": "templates/widgets/levels_progress.json"})")->RequireComponent<LevelsProgressUI>();
    RunFrames();
    ASSERT_EQ(row->Levels().size(), 7u);
    LevelInProgressBarUI& marker = *row->Levels()[2];
    const engine::Ref<engine::Image> icon = marker.RequireComponent<engine::Image>();

    marker.SetActive();
    EXPECT_EQ(icon->GetSprite()->ContentPath(), "templates/widgets/sprites/marker_active.svg");
    EXPECT_EQ(marker.GetTransform().LocalScale().x, 0.9f) << "a pulse starts small";
    // Part of the way through the pulse the marker has grown and its icon has begun to fade.
    Advance(0.3f);
    EXPECT_LT(marker.GetIconAlpha(), 1);
    EXPECT_GT(marker.GetTransform().LocalScale().x, 0.95f);

    // Completing the marker in mid-pulse has to end the pulse too. Otherwise the alpha and the
    // scale would not both be exactly 1 after another 0.3 s.
    marker.SetCompleted();
    EXPECT_EQ(icon->GetSprite()->ContentPath(), "templates/widgets/sprites/marker_completed.svg");
    Advance(0.3f);
    EXPECT_EQ(marker.GetIconAlpha(), 1);
    EXPECT_EQ(marker.GetTransform().LocalScale().x, 1);

    // A second marker is left pulsing so that the load has a pulse to end. No frame runs before
    // the checks, so the sprites and the alpha are reset by the event itself.
    row->Levels()[3]->SetActive();
    container->Resolve<SceneLoader>()->OnLevelLoaded.Raise();
    for (const engine::Ref<LevelInProgressBarUI>& level : row->Levels()) {
        EXPECT_TRUE(level->RequireComponent<engine::Image>()->GetSprite()->ContentPath().ends_with("inactive.svg"));
    }
    EXPECT_EQ(row->Levels()[3]->GetIconAlpha(), 1);
}

TEST_F(WidgetsTest, TheProgressBarRunsToItsShareAndCaptionsItAsAPercentageOrACount) {
    const engine::Ref<engine::Object> bar = SpawnWidget(R"({"template": "templates/widgets/progress_bar.json"})");
    const engine::Ref<engine::Image> fill = bar->GetTransform().Find("Fill")->RequireComponent<engine::Image>();
    ProgressBar& progressBar = *bar->RequireComponent<ProgressBar>();

    // The caption changes at once while the fill takes time: it is still on its way after six
    // frames and exactly at the share 0.2 s later.
    progressBar.SetProgress(0.5f);
    EXPECT_EQ(TextOf(*bar, "Label"), "50 %");
    RunFrames(6);
    EXPECT_GT(fill->FillAmount(), 0.2f);
    EXPECT_LT(fill->FillAmount(), 0.5f);
    Advance(0.2f);
    EXPECT_EQ(fill->FillAmount(), 0.5f);

    // The fill is the first number over the second, 3 / 4 = 0.75, although the caption shows the 3
    // as it is.
    progressBar.SetProgress(3, 4);
    EXPECT_EQ(TextOf(*bar, "Label"), "3 %") << "the default format shows the first number alone";
    Advance(0.3f);
    EXPECT_EQ(fill->FillAmount(), 0.75f);

    progressBar.ResetProgress();
    Advance(0.3f);
    EXPECT_EQ(fill->FillAmount(), 0);
    EXPECT_EQ(TextOf(*bar, "Label"), "0 %");
}

TEST_F(WidgetsTest, StarsLightUpToTheCountAndStagesGoFromInProgressToDone) {
    const engine::Ref<engine::Object> row = SpawnWidget(R"({"template": "templates/widgets/stars.json"})");
    // Writes the row as one character for each star, '*' for the gold sprite and '-' for any
    // other, so a failure shows the whole row.
    const auto shown = [&row] {
        std::string lit;
        for (const char* star : {"Star1", "Star2", "Star3"}) {
            const std::string& sprite =
                row->GetTransform().Find(star)->RequireComponent<engine::Image>()->GetSprite()->ContentPath();
            lit += sprite == "templates/buffs/sprites/star_gold.svg" ? '*' : '-';
        }
        return lit;
    };
    // Counts outside 0 to 3 act as the nearest end: 5 lights all three and -1 none. One widget
    // goes through all rows, so the step from 5 to -1 also shows that lit stars go out again.
    const std::pair<int, std::string> counts[] = {{0, "---"}, {2, "**-"}, {3, "***"}, {5, "***"}, {-1, "---"}};
    for (const auto& [count, lit] : counts) {
        row->RequireComponent<StarsUI>()->SetCount(count);
        EXPECT_EQ(shown(), lit) << count;
    }

    const engine::Ref<engine::Object> stages = SpawnWidget(R"({"template": "templates/widgets/stage_progress.json"})");
    // One letter for each stage: 'd' for done, 'p' for in progress and '-' for one not reached.
    const auto states = [&stages] {
        std::string shownStates;
        for (const char* stage : {"Stage1", "Stage2", "Stage3", "Stage4"}) {
            const std::string& sprite =
                stages->GetTransform().Find(stage)->RequireComponent<engine::Image>()->GetSprite()->ContentPath();
            shownStates += sprite.ends_with("done.svg") ? 'd' : sprite.ends_with("in_progress.svg") ? 'p' : '-';
        }
        return shownStates;
    };
    StageProgress& progressRow = *stages->RequireComponent<StageProgress>();
    progressRow.ResetStages();
    EXPECT_EQ(states(), "p---");
    // Stages count from 1. Ending one marks it done and puts the next in progress, so after 1 and
    // 2 the third is running.
    progressRow.EndStage(1);
    progressRow.EndStage(2);
    EXPECT_EQ(states(), "ddp-");
    progressRow.ResetStages();
    EXPECT_EQ(states(), "p---");
}

}  // namespace
