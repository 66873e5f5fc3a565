/*
 * Sets up bodies and colliders, lets physics step and checks which contact hooks ran, on which
 * objects and in what order. Probes on the objects write every hook call into one journal, which a
 * test takes and empties between steps, so that each check sees only what is new. Moving a
 * transform reports nothing by itself; contacts arrive with a step, whereas sphere queries answer
 * at once from where things stand. Further tests cover fast bodies, zero scale and the layer rules
 * read from the project.
 */
#include "engine/physics/physics.h"

#include "engine/content/project.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Shared by all probes of a launch, which is what lets a test check the order of hooks across
// different objects.
struct ContactJournal {
    std::vector<std::string> lines;
    std::vector<ContactPoint> lastContacts;
};

/// Writes each contact as "<object> <hook> <other object>".
class ContactProbe final : public Component, public ContactHandler {
public:
    void SetDeactivates(Ref<Object> object) { deactivates = object; }

    void OnCollisionEnter(const Collision& collision) override {
        Note("collision enter", collision.collider->GetObject());
        // Each new collision replaces the points of the one before, so a test that reads them
        // should have a single collision in play.
        LaunchState<ContactJournal>().lastContacts = collision.contacts;
    }
    void OnCollisionStay(const Collision& collision) override {
        Note("collision stay", collision.collider->GetObject());
    }
    void OnCollisionExit(const Collision& collision) override {
        Note("collision exit", collision.collider->GetObject());
    }
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other.GetObject()); }
    void OnTriggerStay(Collider& other) override { Note("trigger stay", other.GetObject()); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other.GetObject()); }

private:
    // The line is written before the other object is switched off, so the call that does it still
    // shows up in the journal.
    void Note(const std::string& hook, const Object& other) {
        LaunchState<ContactJournal>().lines.push_back(GetObject().Name() + " " + hook + " " + other.Name());
        if (deactivates) deactivates->SetActive(false);
    }

    // Left empty in most tests, in which case a hook only writes its line.
    Ref<Object> deactivates;
};
// Lets the JSON in these tests name the probe as a component.
CONTENT_TYPE(ContactProbe);

class PhysicsTest : public EngineTest {
protected:
    // Leaves an empty list behind, so calling it without using the result simply discards what has
    // happened so far.
    std::vector<std::string> TakeContacts() { return std::exchange(LaunchState<ContactJournal>().lines, {}); }

    /// A ball that moves only when its transform is moved.
    Ref<Object> SpawnMover(Vec3 position, const std::string& layer = "Default") {
        return Spawn(fmt::format(R"({{"name": "Mover", "layer": "{}", "position": [{}, {}, {}], "components": {{
            "RigidBody": {{"kinematic": true}}, "SphereCollider": {{"radius": 0.5}}, "ContactProbe": {{}}}}}})",
                                 layer, position.x, position.y, position.z));
    }

    Ref<Object> SpawnZone(Vec3 position, const std::string& layer = "Default") {
        // A trigger of radius 1 without a body of its own. Together with the mover's 0.5, the two
        // overlap when their centres are less than 1.5 m apart.
        return Spawn(fmt::format(R"({{"name": "Zone", "layer": "{}", "position": [{}, {}, {}], "components": {{
            "SphereCollider": {{"radius": 1, "isTrigger": true}}, "ContactProbe": {{}}}}}})",
                                 layer, position.x, position.y, position.z));
    }

    // One frame that lasts exactly one physics step, so a single call gives a single round of
    // hooks.
    void Step() { RunFrames(1, Clock::PhysicsStep); }
};

TEST_F(PhysicsTest, ATriggerPairEntersStaysAndExitsAfterTheStep) {
    SpawnZone({0, 0, 0});
    const Ref<Object> mover = SpawnMover({5, 0, 0});
    Step();
    EXPECT_THAT(TakeContacts(), IsEmpty());

    // At 1 m the pair overlaps, against 5 m before and 3 m later. The check right after the move
    // shows that the hooks wait for the step.
    mover->GetTransform().SetPosition({1, 0, 0});
    EXPECT_THAT(TakeContacts(), IsEmpty());
    Step();
    EXPECT_THAT(TakeContacts(), ElementsAre("Zone trigger enter Mover", "Mover trigger enter Zone"));
    Step();
    EXPECT_THAT(TakeContacts(), ElementsAre("Zone trigger stay Mover", "Mover trigger stay Zone"));

    mover->GetTransform().SetPosition({3, 0, 0});
    Step();
    EXPECT_THAT(TakeContacts(), ElementsAre("Zone trigger exit Mover", "Mover trigger exit Zone"));
    Step();
    EXPECT_THAT(TakeContacts(), IsEmpty());
}

TEST_F(PhysicsTest, AChildsColliderAlsoTellsItsBodysObject) {
    SpawnZone({0, 0, 0});
    // The body has no collider itself; the one that touches belongs to its child. Both are told of
    // the zone, but the zone is told once, about the child that holds the collider.
    Spawn(R"({"name": "Body", "position": [0, 0, 0], "components": {"RigidBody": {"kinematic": true},
        "ContactProbe": {}}, "children": [{"name": "Part", "components": {"BoxCollider": {}, "ContactProbe": {}}}]})");
    Step();
    EXPECT_THAT(TakeContacts(),
                ElementsAre("Zone trigger enter Part", "Part trigger enter Zone", "Body trigger enter Zone"));
}

TEST_F(PhysicsTest, AnOverlapPresentAtActivationCountsAsEntering) {
    SpawnZone({0, 0, 0});
    const Ref<Object> mover = SpawnMover({0, 0, 0});
    // Switched off before the first step, so the half second that follows reports nothing although
    // the two share one place.
    mover->SetActive(false);
    Advance(0.5f);
    EXPECT_THAT(TakeContacts(), IsEmpty());

    mover->SetActive(true);
    Step();
    EXPECT_THAT(TakeContacts(), ElementsAre("Zone trigger enter Mover", "Mover trigger enter Zone"));
}

TEST_F(PhysicsTest, DisablingAColliderForgetsItsPairsWithoutAnExit) {
    SpawnZone({0, 0, 0});
    const Ref<Object> mover = SpawnMover({0, 0, 0});
    Step();
    TakeContacts();

    // A disabled collider brings no exit, so code that counts entries and exits cannot rely on
    // them balancing. After it is enabled again the pair enters anew instead of staying, which
    // shows that it was really forgotten.
    mover->GetComponent<SphereCollider>()->SetEnabled(false);
    Step();
    EXPECT_THAT(TakeContacts(), IsEmpty());

    mover->GetComponent<SphereCollider>()->SetEnabled(true);
    Step();
    EXPECT_THAT(TakeContacts(), ElementsAre("Zone trigger enter Mover", "Mover trigger enter Zone"));
}

TEST_F(PhysicsTest, ContactsGoOnlyToObjectsThatAreStillActive) {
    const Ref<Object> zone = SpawnZone({0, 0, 0});
    const Ref<Object> mover = SpawnMover({0, 0, 0});
    zone->RequireComponent<ContactProbe>()->SetDeactivates(mover);
    Step();
    // The zone is told first, and its hook switches the mover off before the mover's turn comes.
    EXPECT_THAT(TakeContacts(), ElementsAre("Zone trigger enter Mover"));
    EXPECT_FALSE(mover->IsActive());
}

TEST_F(PhysicsTest, AFastBodyIsSweptAndHitsAThinBox) {
    Spawn(R"({"name": "Plate", "layer": "Ground", "position": [0, 0, 5], "components": {
        "BoxCollider": {"size": [4, 4, 0.05]}}})");
    // At 200 m/s the shot crosses the plate's 0.05 m and its own 0.1 m in less than a millisecond.
    // Without a sweep, a longer step would carry it from one side to the other with no overlap on
    // either.
    const Ref<Object> shot = Spawn(R"({"name": "Shot", "layer": "Bullet", "components": {
        "RigidBody": {"useGravity": false, "velocity": [0, 0, 200]}, "SphereCollider": {"radius": 0.05},
        "ContactProbe": {}}})");

    Advance(0.1f);

    EXPECT_THAT(TakeContacts(), testing::Contains("Shot collision enter Plate"));
    EXPECT_LT(shot->GetTransform().Position().z, 5);
    // The plate's near face is at 5 - 0.025 = 4.975, which is where the contact point is expected.
    // Calling at(0) throws if the collision came without points.
    const ContactPoint contact = LaunchState<ContactJournal>().lastContacts.at(0);
    // The sweep brings the shot to within the contact offset of the plate, to be sure the two touch.
    EXPECT_NEAR(contact.point.z, 4.975f, Physics::ContactOffset);
    EXPECT_THAT(Vec2(contact.point), IsNear(Vec2(0)));
    // The normal points from the plate towards the shot, against its flight along +z.
    EXPECT_THAT(contact.normal, IsNear(Vec3(0, 0, -1)));
}

TEST_F(PhysicsTest, AFastBodyHitsABallThatWalksOn) {
    // A shot from a tower down at a walker, whose ball moves on a little before each step.
    const Vec3 walk(-1.6f, 0, 1.8f), from(4, 6.4f, -1.5f);
    const Ref<Object> target = SpawnMover({-1.6f, 0.95f, -1.6f});
    target->RequireComponent<SphereCollider>()->SetRadius(0.65f);
    const Ref<Object> shot = Spawn(R"({"name": "Shot", "layer": "Bullet", "components": {
        "RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.15}, "ContactProbe": {}}})");
    shot->GetTransform().SetPosition(from);
    // Aimed at where the walker stands now. The shot needs about 7.8 / 120 = 0.065 s, in which the
    // walker moves some 0.16 m; the radii add up to 0.8 m, so the shot still has to hit.
    shot->RequireComponent<RigidBody>()->SetVelocity(glm::normalize(target->GetTransform().Position() - from) * 120.f);

    for (int step = 0; step < 20; ++step) {
        // Moved before the step, so the sweep has to deal with a target that has just changed its
        // place through its transform.
        target->GetTransform().SetPosition(target->GetTransform().Position() + walk * Clock::PhysicsStep);
        Step();
    }

    EXPECT_THAT(TakeContacts(), testing::Contains("Shot collision enter Mover"));
}

TEST_F(PhysicsTest, ABodyMovedByItsTransformHitsAStaticCollider) {
    // The wall's near face is at 2.5, so a ball of radius 0.5 touches it at z = 2, which frame 40
    // reaches with 40 * 0.05. The remaining frames push further in, up to 2.95, which is why the
    // journal ends with a stay.
    Spawn(
        R"({"name": "Wall", "layer": "Wall", "position": [0, 0, 3], "components": {"BoxCollider": {"size": [4, 4, 1]}}})");
    const Ref<Object> mover = SpawnMover({0, 0, 0}, "EnemyBullet");
    for (int frame = 0; frame < 60; ++frame) {
        mover->GetTransform().SetPosition({0, 0, frame * 0.05f});
        RunFrames();
    }
    // The wall carries no probe, so the lines all come from the mover.
    const std::vector<std::string> contacts = TakeContacts();
    ASSERT_FALSE(contacts.empty());
    EXPECT_EQ(contacts.front(), "Mover collision enter Wall");
    EXPECT_EQ(contacts.back(), "Mover collision stay Wall");

    mover->GetTransform().SetPosition({0, 0, -3});
    Step();
    EXPECT_THAT(TakeContacts(), ElementsAre("Mover collision exit Wall"));
}

TEST_F(PhysicsTest, ADynamicBodyFallsAndRestsOnTheGround) {
    // The ground is 1 m thick and centred on the origin, so its top is at 0.5 and the ball comes
    // to rest with its centre at 0.5 + 0.5 = 1. The fall of 2 m takes about 0.64 s, which leaves
    // more than a second to settle.
    Spawn(R"({"name": "Ground", "components": {"BoxCollider": {"size": [10, 1, 10]}}})");
    const Ref<Object> ball = Spawn(R"({"name": "Ball", "position": [0, 3, 0], "components": {
        "RigidBody": {}, "SphereCollider": {"radius": 0.5}, "ContactProbe": {}}})");

    Advance(2);

    EXPECT_NEAR(ball->GetTransform().Position().y, 1, 0.02f);
    EXPECT_NEAR(ball->RequireComponent<RigidBody>()->Velocity().y, 0, 0.3f);
    EXPECT_EQ(TakeContacts().front(), "Ball collision enter Ground");
}

TEST_F(PhysicsTest, ZeroScaleIsLegal) {
    SpawnZone({0, 0, 0});
    // A scale of 0 shrinks both shapes to nothing, which invites divisions by zero. The ball must
    // keep a finite position and still be found by triggers and queries, as a point would be.
    const Ref<Object> ball = Spawn(R"({"name": "Ball", "scale": 0, "components": {
        "RigidBody": {"velocity": [1, 0, 0], "angularVelocity": [0, 90, 0]},
        "SphereCollider": {}, "BoxCollider": {}, "ContactProbe": {}}})");

    Advance(0.2f);

    const Vec3 position = ball->GetTransform().Position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
    EXPECT_EQ(ball->RequireComponent<BoxCollider>()->WorldBounds().extents, Vec3(0));
    EXPECT_THAT(TakeContacts(), testing::Contains("Zone trigger enter Ball"));
    EXPECT_THAT(Physics::OverlapSphere(position, 0.1f), testing::Contains(ball->RequireComponent<SphereCollider>()));
}

TEST_F(PhysicsTest, OverlapSphereFindsCollidersWhereTheyStandNowOnTheGivenLayers) {
    const Ref<Object> enemy = SpawnMover({0, 0, 0}, "Enemy");
    const Ref<Object> wall = Spawn(R"({"name": "Wall", "layer": "Wall", "position": [2, 0, 0],
        "components": {"BoxCollider": {}}})");
    const Ref<Collider> enemyCollider = enemy->RequireComponent<Collider>();
    const Ref<Collider> wallCollider = wall->RequireComponent<Collider>();
    const LayerMask enemies = LayerMask::Of(LayerNamed("Enemy"));

    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 3), UnorderedElementsAre(enemyCollider, wallCollider));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 3, enemies), ElementsAre(enemyCollider));
    // This sphere spans 0.7 to 1.7 along x, so it misses the enemy's ball, which ends at 0.5, and
    // reaches the wall.
    EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f), ElementsAre(wallCollider));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 5}, 1), IsEmpty());

    // No frame runs in this test, so a query has to notice by itself that a collider has moved or
    // been switched off.
    enemy->GetTransform().SetPosition({0, 0, 5});
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 5}, 1), ElementsAre(enemyCollider));
    enemy->SetActive(false);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 5}, 1), IsEmpty());
}

TEST_F(PhysicsTest, OverlapSphereSeesEveryChangeSinceTheLastQuery) {
    const LayerMask enemies = LayerMask::Of(LayerNamed("Enemy"));
    const Vec3 away(0, 0, 5);
    // The query's sphere begins at z = 4.5, out of the ball's reach at first. Each change closes
    // the gap in its own way: by moving the ball or its parent to z = 5, or by making the ball
    // large enough, as a radius of 6 does.
    const std::pair<std::string, std::function<void(Object&)>> changes[] = {
        {"moved", [&](Object& ball) { ball.GetTransform().SetPosition(away); }},
        {"its parent moved", [&](Object& ball) { ball.GetTransform().Parent()->SetPosition(away); }},
        {"grown", [](Object& ball) { ball.RequireComponent<SphereCollider>()->SetRadius(6); }},
        {"scaled", [](Object& ball) { ball.GetTransform().SetLocalScale(Vec3(12)); }},
    };
    for (const auto& [name, change] : changes) {
        const Ref<Object> holder = Object::Create("Holder");
        const Ref<Object> ball = Spawn(R"({"name": "Ball", "layer": "Enemy", "components": {"SphereCollider": {}}})");
        ball->GetTransform().SetParent(holder->GetTransform());
        const Ref<Collider> collider = ball->RequireComponent<Collider>();
        // Asking before the change matters as much as asking after it: whatever a query keeps for
        // the next one is now filled, and the change has to make it out of date.
        ASSERT_THAT(Physics::OverlapSphere(away, 0.5f, enemies), IsEmpty()) << name;

        change(*ball);

        EXPECT_THAT(Physics::OverlapSphere(away, 0.5f, enemies), ElementsAre(collider)) << name;
        ball->SetLayer(LayerNamed("Wall"));
        EXPECT_THAT(Physics::OverlapSphere(away, 0.5f, enemies), IsEmpty()) << name << ", then on another layer";
        holder->Destroy();
        RunFrames();
    }
}

TEST_F(PhysicsTest, TheLayerMatrixComesFromTheProject) {
    // Added before anything is spawned, because the objects below use layer names that this file
    // defines.
    Content::AddFile("project.json", R"({"scenes": [], "layers": ["Default", "Shot", "Target", "Ghost"],
        "collisions": {"Shot": ["Target"]}})");

    SpawnZone({0, 0, 0}, "Target");
    SpawnMover({0, 0, 0}, "Ghost");
    // Renamed because the helper calls both balls "Mover", and the journal has to tell them apart.
    // All three objects overlap, but only Shot and Target are paired; naming the pair on one side
    // is enough for both to be told.
    SpawnMover({0, 0, 0}, "Shot")->SetName("Shot");
    Step();
    EXPECT_THAT(TakeContacts(), ElementsAre("Zone trigger enter Shot", "Shot trigger enter Zone"));
}

TEST_F(PhysicsTest, ACollisionMatrixWithAnUnknownLayerFailsTheLoad) {
    Content::AddFile("project.json", R"({"scenes": [], "layers": ["Default"], "collisions": {"Default": ["Nope"]}})");
    // The unknown name surfaces as soon as the project is read, not when two objects first meet.
    EXPECT_THROW(Project::Current(), ContentError);
}

}  // namespace
}  // namespace engine
