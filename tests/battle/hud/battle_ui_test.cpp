/*
 * Checks the battle HUD built from its shipped template: showing and hiding, the level and wave
 * captions, and the numbers that rise when the wall is hit. The fixture spawns the template under
 * a canvas and keeps the BattleUI, through which the tests reach the header and the damage
 * numbers. Those numbers are timed, so their tests depend on how many seconds have been advanced
 * since each hit.
 */
#include "battle/hud/battle_ui.h"

#include "support/engine_test.h"

namespace {

/// The shipped HUD on a canvas, as the persistent UI holds it.
class BattleUITest : public EngineTest {
protected:
    BattleUITest() {
        battleUI = Spawn(R"({ "name": "Screens", "components": { "RectTransform": {}, "Canvas": {} },
                              "children": [{ "template": "templates/hud/battle_ui.json" }] })")
                       ->GetTransform()
                       .Find("BattleUI")
                       ->RequireComponent<BattleUI>();
    }

    engine::Object& Content() const { return battleUI->GetTransform().Find("Content")->GetObject(); }
    std::string TextOf(std::string_view name) const {
        return battleUI->GetTransform().Find(name)->RequireComponent<engine::Text>()->GetText();
    }

    engine::Ref<BattleUI> battleUI;
};

TEST_F(BattleUITest, TheHudStartsHiddenAndShowsAndHidesItsContent) {
    EXPECT_FALSE(Content().IsActiveSelf());
    battleUI->Show();
    EXPECT_TRUE(Content().IsActive());
    battleUI->Hide();
    EXPECT_FALSE(Content().IsActiveSelf());
    EXPECT_TRUE(battleUI->GetObject().IsActive()) << "the HUD itself stays on";
}

TEST_F(BattleUITest, TheCaptionsCountFromOne) {
    HeaderUI& header = *battleUI->HeaderUI();
    // Both setters take indices that start at zero, so 0 reads as Level 1 and wave 2 as Wave 3.
    header.SetLevel(0);
    header.SetWave(2);
    EXPECT_EQ(TextOf("LevelText"), "Level 1");
    EXPECT_EQ(TextOf("WaveText"), "Wave 3");
    header.SetLevel(41);
    EXPECT_EQ(TextOf("LevelText"), "Level 42");
}

TEST_F(BattleUITest, EachHitOfTheWallShowsItsOwnNumberFromTheDisplaysCentreUntilItsAnimationEnds) {
    battleUI->Show();
    DamageNumberUI& numbers = *battleUI->WallHealthUI()->DamageNumberUI();
    // The tilt belongs to the container; each copy must keep zero local angles and so inherits the
    // 15 degrees.
    numbers.GetTransform().SetLocalEulerAngles({0, 0, 15});

    numbers.SpawnDamageNumber(40);
    // The gap gives the two hits different ages, which lets the checks below tell their removal
    // apart.
    Advance(0.3f);
    numbers.SpawnDamageNumber(125.7f);

    const auto children = numbers.GetTransform().Children();
    ASSERT_EQ(children.size(), 2u) << "one copy for each hit";
    for (const engine::Transform* number : children) {
        EXPECT_THAT(number->LocalPosition(), IsNear(engine::Vec3(0)));
        EXPECT_THAT(number->LocalEulerAngles(), IsNear(engine::Vec3(0)));
    }
    EXPECT_EQ(children[0]->Find("Number")->RequireComponent<engine::Text>()->GetText(), "-40");
    // The fraction is cut off, not rounded: 125.7 would otherwise read -126.
    EXPECT_EQ(children[1]->Find("Number")->RequireComponent<engine::Text>()->GetText(), "-125");

    // The template's animation lasts 0.84 s.
    Advance(0.7f);
    // The first number is now 1.0 s old and gone, while the second, at 0.7 s, still plays. The
    // next 0.3 s takes that one past 0.84 s too.
    EXPECT_EQ(numbers.GetTransform().Children().size(), 1u);
    Advance(0.3f);
    EXPECT_TRUE(numbers.GetTransform().Children().empty());
}

TEST_F(BattleUITest, AWallHitsNumberRisesOnScreen) {
    battleUI->Show();
    DamageNumberUI& numbers = *battleUI->WallHealthUI()->DamageNumberUI();
    numbers.SpawnDamageNumber(40);
    // This reference points into the spawned copy, so it may be used only while the copy lives.
    // The readings at 0.05 s and 0.55 s both fall within the animation.
    const engine::Transform& number = *numbers.GetTransform().Children().front()->Find("Number");
    Advance(0.05f);
    const float early = number.Position().y;
    Advance(0.5f);
    EXPECT_GT(number.Position().y, early + 5) << "the layout must not pin it to its start";
}

}  // namespace
