/*
 * Checks which sprites a row of five stars shows for a level and how the newest star pops in. The
 * fixture registers four sprite files and builds the row; the tests then set a level and read the
 * row back as a string of letters. Paused play is covered as well, since the pop-in has to run on
 * regardless.
 */
#include "screens/shop/star_controller_ui.h"

#include "battle/pause/pause_controller.h"
#include "engine/scene/transform.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace {

/// A row of five stars whose four sprites are told apart by name: "-" empty, "g" gold, "b" blue, "p" purple.
class StarControllerUITest : public EngineTest {
protected:
    StarControllerUITest() {
        for (const char* name : {"-", "g", "b", "p"}) {
            // All four files draw the same picture. Only the content path tells them apart, which
            // is enough for the comparison in Row.
            engine::Content::AddFile(std::string("star_") + name + ".json",
                                     R"({"type": "Sprite", "svg": "templates/buffs/sprites/star_gold.svg"})");
        }
        row = Spawn(R"({"name": "Row", "components": {"RectTransform": {}, "Canvas": {}, "StarControllerUI": {
            "stars": ["S0", "S1", "S2", "S3", "S4"], "emptyStar": "star_-.json", "goldStar": "star_g.json",
            "blueStar": "star_b.json", "purpleStar": "star_p.json"}},
            "children": [{"name": "S0", "components": {"RectTransform": {}, "Image": {}}},
                         {"name": "S1", "components": {"RectTransform": {}, "Image": {}}},
                         {"name": "S2", "components": {"RectTransform": {}, "Image": {}}},
                         {"name": "S3", "components": {"RectTransform": {}, "Image": {}}},
                         {"name": "S4", "components": {"RectTransform": {}, "Image": {}}}]})")
                  ->RequireComponent<StarControllerUI>();
        RunFrames();
    }

    /// The row's sprites as letters, star 0 first.
    std::string Row() const {
        std::string shown;
        for (int star = 0; star < 5; ++star) {
            const engine::Ref<engine::Sprite> sprite =
                Star(star).GetObject().RequireComponent<engine::Image>()->GetSprite();
            for (const char name : std::string("-gbp")) {
                // A star with none of the four sprites adds no letter, so the string comes out
                // short and the comparison fails.
                if (sprite == engine::Content::Load<engine::Sprite>(std::string("star_") + name + ".json"))
                    shown += name;
            }
        }
        return shown;
    }

    engine::Transform& Star(int index) const { return *row->GetTransform().Find("S" + std::to_string(index)); }

    engine::Ref<StarControllerUI> row;
};

TEST_F(StarControllerUITest, ALevelFillsTheRowGoldThenBlueThenPurple) {
    // Each colour fills five places before the next replaces it from the left: 7 is five gold with
    // two turned blue, 12 is five blue with two turned purple. From 15 the row is full, so 16 and
    // 40 look alike, and a negative level counts as empty.
    const std::pair<int, std::string> levels[] = {{0, "-----"},  {3, "ggg--"},  {5, "ggggg"},  {7, "bbggg"},
                                                  {12, "ppbbb"}, {16, "ppppp"}, {40, "ppppp"}, {-2, "-----"}};
    for (const auto& [level, shown] : levels) {
        // The same row is reused, so each call must repaint every star: -2 directly follows a full
        // purple row.
        row->SetStarsProgress(level);
        EXPECT_EQ(Row(), shown) << level;
    }
}

TEST_F(StarControllerUITest, TheNewestStarPopsInOverTwoSecondsExceptTheLastOfEachColour) {
    // 10 completes the blue row, so no star may start small.
    row->PlayAnimation(10);
    for (int star = 0; star < 5; ++star) EXPECT_EQ(Star(star).LocalScale().x, 1) << star;

    SpawnComponent<PauseController>()->SetPause(true);
    // 11 - 10 = 1, the first purple star, so star 0 is the one that pops. It starts at scale 0,
    // turned by 90 degrees, although the game is already paused.
    row->PlayAnimation(11);
    EXPECT_EQ(Star(0).LocalScale().x, 0);
    EXPECT_NEAR(Star(0).LocalEulerAngles().z, 90, 1e-3f);
    Advance(1);
    SpawnComponent<PauseController>()->SetPause(true);  // A pause that comes while it pops does not stop it.
    // 1 + 1.05 = 2.05 s, just past the two seconds of the pop-in.
    Advance(1.05f);
    EXPECT_NEAR(Star(0).LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(Star(0).LocalEulerAngles().z, 0, 1e-3f);
    EXPECT_EQ(Star(1).LocalScale().x, 1);
}

}  // namespace
