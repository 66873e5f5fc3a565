#include "bench/library_floor.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletCollisionCommon.h>

#include "bench/battle_bench.h"
#include "playtest/playtest.h"

namespace bench {
namespace {

constexpr float FrameTime = 1.f / 60;
constexpr float PhysicsStep = 0.02f;
/// Metres: the weapons' range triggers, from the flamethrower's to the mortar's.
constexpr float TriggerRadii[] = {12, 24, 28, 30, 34};
/// Metres of walkers' speed and acceleration, as the enemies have about.
constexpr float WalkerSpeed = 2, WalkerAcceleration = 8, WalkerHeight = 2;
/// As the engine sets up its broadphase.
constexpr float WorldExtent = 4000;
constexpr unsigned MostObjects = 16384;
/// Collision groups, as the project's layers have them: enemies' bodies meet the weapons' ranges and not one another,
/// and their attack ranges meet the wall.
constexpr int BodyGroup = 1, TriggerGroup = 2, AttackGroup = 4, WallGroup = 8;
/// Metres: an enemy's attack range, about its middle, and the wall's half size.
constexpr float AttackRadius = 0.5f, BodyMiddle = 0.7f;
const btVector3 WallHalfSize(10, 2, 0.5f);

dtCrowdAgentParams WalkerParams(float radius) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = WalkerHeight;
    params.maxAcceleration = WalkerAcceleration;
    params.maxSpeed = WalkerSpeed;
    params.collisionQueryRange = radius * 12;
    params.pathOptimizationRange = radius * 30;
    params.separationWeight = 2;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    return params;
}

}  // namespace

/// A collision world of spheres without dynamics, as the engine keeps its colliders.
struct LibraryFloor::Collision {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    bt32BitAxisSweep3 broadphase{btVector3(-WorldExtent, -WorldExtent, -WorldExtent),
                                 btVector3(WorldExtent, WorldExtent, WorldExtent), MostObjects};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::unique_ptr<btSphereShape> bodyShape;
    btSphereShape attackShape{AttackRadius};
    btBoxShape wallShape{WallHalfSize};
    std::vector<std::unique_ptr<btSphereShape>> triggerShapes;
    std::vector<std::unique_ptr<btCollisionObject>> bodies;  ///< Two for each walker: its body and attack range.
    std::vector<std::unique_ptr<btCollisionObject>> others;  ///< The weapons' ranges and the wall.

    ~Collision() {
        for (auto& object : bodies) world.removeCollisionObject(object.get());
        for (auto& object : others) world.removeCollisionObject(object.get());
    }

    void Add(std::vector<std::unique_ptr<btCollisionObject>>& list, btCollisionShape& shape, engine::Vec3 at, int group,
             int mask) {
        auto& object = list.emplace_back(std::make_unique<btCollisionObject>());
        object->setCollisionShape(&shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        world.addCollisionObject(object.get(), group, mask);
    }
};

LibraryFloor::LibraryFloor(const BattleBench& battle, int walkers)
    : mesh(engine::BakeNavMesh()), crowd(dtAllocCrowd(), dtFreeCrowd), collision(std::make_unique<Collision>()) {
    if (!mesh) throw playtest::Failure("the battle has no navigation mesh");
    if (!crowd->init(walkers, 2, mesh.get())) throw playtest::Failure("the crowd cannot hold so many walkers");
    collision->bodyShape = std::make_unique<btSphereShape>(battle.BodyRadius());

    const dtNavMeshQuery& query = *crowd->getNavMeshQuery();
    const dtQueryFilter& filter = *crowd->getFilter(0);
    const float extents[3] = {4, 8, 4};
    const engine::Vec3 goal = battle.Goal();
    dtPolyRef goalPolygon = 0;
    engine::Vec3 goalPoint{0};
    query.findNearestPoly(&goal.x, extents, &filter, &goalPolygon, &goalPoint.x);
    const dtCrowdAgentParams params = WalkerParams(battle.AgentRadius());
    for (int walker = 0; walker < walkers; ++walker) {
        const engine::Vec3 start = battle.SpawnPoint();
        const int index = crowd->addAgent(&start.x, &params);
        if (index < 0) throw playtest::Failure("a walker found no place on the mesh");
        crowd->requestMoveTarget(index, goalPolygon, &goalPoint.x);
        collision->Add(collision->bodies, *collision->bodyShape, start, BodyGroup, TriggerGroup);
        collision->Add(collision->bodies, collision->attackShape, start, AttackGroup, WallGroup);
    }
    float along = -6;  // Metres along the wall, as the weapons stand.
    for (const float radius : TriggerRadii) {
        btSphereShape& shape = *collision->triggerShapes.emplace_back(std::make_unique<btSphereShape>(radius));
        collision->Add(collision->others, shape, goal + engine::Vec3(along += 3, 0, 0), TriggerGroup, BodyGroup);
    }
    collision->Add(collision->others, collision->wallShape, goal, WallGroup, AttackGroup);
}

LibraryFloor::~LibraryFloor() = default;

void LibraryFloor::RunFrame() {
    crowd->update(FrameTime, nullptr);
    unstepped += FrameTime;
    while (unstepped >= PhysicsStep) {
        unstepped -= PhysicsStep;
        for (size_t i = 0; i < collision->bodies.size(); ++i) {
            const float* at = crowd->getAgent(static_cast<int>(i / 2))->npos;
            collision->bodies[i]->getWorldTransform().setOrigin(btVector3(at[0], at[1] + BodyMiddle, at[2]));
        }
        collision->world.performDiscreteCollisionDetection();
    }
}

int LibraryFloor::Contacts() const {
    int touching = 0;
    btDispatcher& dispatcher = *collision->world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        touching += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    }
    return touching;
}

}  // namespace bench
