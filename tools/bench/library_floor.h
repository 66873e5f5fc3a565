#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_baker.h"

class btCollisionObject;
class btCollisionWorld;
class btSphereShape;
class dtCrowd;

namespace bench {

class BattleBench;

/// What the navigation and collision libraries cost by themselves for as many walkers as a battle has: a crowd with
/// separation alone on the battle's own mesh, heading for the wall, and a collision pass over what an enemy carries
/// for each of them (a body and an attack range), the weapons' five range triggers and the wall, at the engine's step
/// of 0.02 s, with the engine's broadphase and the project's filter. The floor under a battle frame.
class LibraryFloor {
public:
    LibraryFloor(const BattleBench& battle, int walkers);
    ~LibraryFloor();

    /// One frame of 1/60 s: the crowd moves, and the collision pass runs for each physics step that falls due.
    void RunFrame();
    /// The pairs that the last collision pass found touching.
    int Contacts() const;

private:
    struct Collision;

    engine::BakedNavMesh mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
    std::unique_ptr<Collision> collision;
    float unstepped = 0;  ///< Seconds of frames not yet covered by physics steps.
};

}  // namespace bench
