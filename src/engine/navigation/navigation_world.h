#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class NavMeshAgent;

/// The baked mesh and the crowd of agents on it, which keeps its library to its source file.
class NavigationWorld {
public:
    static void Bake();
    static bool IsBaked();

    static void Add(NavMeshAgent& agent);
    static void Remove(NavMeshAgent& agent);
    /// Passes the agent's speed, acceleration and radius on.
    static void Refresh(NavMeshAgent& agent);
    /// Heads for the agent's destination, or slows to a stop when it is halted or has none.
    static void Steer(NavMeshAgent& agent);
    static std::optional<Vec3> NearestPoint(Vec3 point);
    static bool Warp(NavMeshAgent& agent, Vec3 point);
    static void Move(NavMeshAgent& agent, Vec3 offset);
    static float RemainingDistance(const NavMeshAgent& agent);
    static Vec3 Velocity(const NavMeshAgent& agent);
    static bool IsOnMesh(const NavMeshAgent& agent);

    /// Moves every agent by the frame's time and writes their transforms.
    static void Update();

private:
    /// Puts an enabled agent into the crowd where its object stands.
    static void Join(NavMeshAgent& agent);
};

}  // namespace engine
