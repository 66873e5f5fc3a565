/*
 * Checks where enemies head, how they share the slots in front of the wall, and what a pause does
 * to them. The fixture builds on BattleField, whose pause controller and enemy spawning the tests
 * drive, and reads its slots from a generator already in the scene. Slot positions are checked on
 * separately spawned lines. The movement tests place enemies, let frames or seconds pass, and then
 * read target positions, transforms and animator speed.
 */
#include "battle/enemies/enemy_movement_controller.h"
#include "battle/enemies/enemy_target_point_generator.h"
#include "battle_field.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace {

using engine::Ref;
using engine::Vec3;

class EnemyMovementTest : public BattleField {
protected:
    // The base class is constructed before this lookup runs, so the generator has to be in the
    // scene by then.
    Ref<EnemyTargetPointGenerator> slots = engine::FindComponent<EnemyTargetPointGenerator>();
};

TEST_F(EnemyMovementTest, SlotsAreTheCentresOfEqualPiecesOfTheLine) {
    const auto slotsOf = [this](const std::string& ends) {
        // The argument is pasted into the JSON as it is, so it must be a list of key and value
        // pairs without outer braces.
        const Ref<engine::Object> line = Spawn(R"({"components": {"EnemyTargetPointGenerator": {)" + ends +
                                               R"(, "wallCollider": "Box"}}, "children": [{"name": "Box",
            "components": {"BoxCollider": {}}}]})");
        return line->GetComponent<EnemyTargetPointGenerator>()->TargetPoints();
    };

    EXPECT_THAT(slotsOf(R"("firstPoint": [-2, 0, 0], "secondPoint": [2, 0, 0])"),
                testing::ElementsAre(IsNear(Vec3(-1.5f, 0, 0)), IsNear(Vec3(-0.5f, 0, 0)), IsNear(Vec3(0.5f, 0, 0)),
                                     IsNear(Vec3(1.5f, 0, 0))));
    // A line of no length still yields the requested two slots, both on the shared point.
    EXPECT_THAT(slotsOf(R"("firstPoint": [1, 0, 2], "secondPoint": [1, 0, 2], "targetPointsAmount": 2)"),
                testing::ElementsAre(IsNear(Vec3(1, 0, 2)), IsNear(Vec3(1, 0, 2))));
}

TEST_F(EnemyMovementTest, EnemiesSpreadOverTheFreeSlotsAndQueueWhenAllAreTaken) {
    std::vector<Ref<EnemyController>> front;
    for (int i = 0; i < 4; ++i) front.push_back(SpawnEnemy("warrior", {-3.f + 2.f * i, 0, 14}));
    pause->SetPause(true);  // Keeps them where they are while the rest of the test looks.
    for (int i = 0; i < 4; ++i) front[i]->Agent()->Warp(slots->TargetPoints()[i] + Vec3(0, 0, 1));
    RunFrames(2);
    const Ref<EnemyController> late = SpawnEnemy("warrior", {0, 0, 20});
    pause->SetPause(false);
    RunFrames(2);

    const float z = late->EnemyMovementController()->TargetPosition().z;
    // Half the wall's depth and a body's radius make the front row; the queue starts 2 radii and 0.1 behind it.
    EXPECT_GE(z, 1 + 1 + 0.1f - 1e-3f);
    // The bounds come to 2.1 and 14.1, and any depth between them is accepted.
    EXPECT_LE(z, 1 + 13 + 0.1f + 1e-3f);
    const Vec3 own = front[0]->EnemyMovementController()->TargetPosition();
    EXPECT_NEAR(own.z, 1, 1e-3f) << "an enemy on a slot does not take it from itself";
}

TEST_F(EnemyMovementTest, APauseHoldsEnemiesStillAndTheEndSendsThemOn) {
    const Ref<EnemyController> walking = SpawnEnemy("warrior", {0, 0, 15});
    Advance(0.5f);
    pause->SetPause(true);
    // Pausing twice must not stack, since the single SetPause(false) below has to release both
    // enemies.
    pause->SetPause(true);
    const Ref<EnemyController> arrived = SpawnEnemy("warrior", {3, 0, 15});
    Advance(0.5f);
    const Vec3 heldAt = walking->GetTransform().Position();
    const Vec3 arrivedAt = arrived->GetTransform().Position();

    Advance(2);
    EXPECT_THAT(walking->GetTransform().Position(), IsNear(heldAt));
    EXPECT_THAT(arrived->GetTransform().Position(), IsNear(arrivedAt)) << "an enemy that starts in a pause waits";
    EXPECT_EQ(walking->Animator()->Speed(), 0);

    pause->SetPause(false);
    Advance(1);
    // Enemies advance towards smaller z, so progress shows as a drop in z.
    EXPECT_LT(walking->GetTransform().Position().z, heldAt.z - 0.5f);
    EXPECT_LT(arrived->GetTransform().Position().z, arrivedAt.z - 0.5f);
    EXPECT_EQ(walking->Animator()->Speed(), 1);
}

}  // namespace
