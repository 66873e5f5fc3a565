#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its object over the navigation mesh toward a destination, keeping apart from other agents. Each frame, after
/// the tweens, it writes the object's position and turns it toward where it goes. A transform moved by code is not
/// followed: `Warp` moves the agent.
class NavMeshAgent final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Sends it to the nearest point of the mesh to `point`. A halted agent stays halted and goes there when it
    /// resumes. False when no point of the mesh is near.
    bool SetDestination(Vec3 point);
    /// The point of the mesh it heads for; none before the first destination.
    std::optional<Vec3> Destination() const { return destination; }
    /// Metres still to walk along its path, or in a straight line while the path is not known; 0 without destination.
    float RemainingDistance() const;
    /// Metres per second, in world space.
    Vec3 Velocity() const;
    bool IsOnNavMesh() const;

    /// Puts it at the nearest point of the mesh to `point` at once. False when there is none.
    bool Warp(Vec3 point);
    /// Slides it by `offset` along the mesh, as far as the mesh goes.
    void Move(Vec3 offset);

    bool IsStopped() const { return stopped; }
    /// A halted agent slows to a stop and keeps its destination.
    void SetStopped(bool value);

    /// Metres per second, at least 0; NaN counts as 0.
    float Speed() const { return speed; }
    void SetSpeed(float value);
    /// Metres per second squared.
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value);
    /// Degrees per second.
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float value) { angularSpeed = std::max(value, 0.f); }
    /// It stops once its path is this short, in metres.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = std::max(value, 0.f); }
    /// Metres, for keeping apart from other agents.
    float Radius() const { return radius; }
    void SetRadius(float value);
    /// Metres.
    float Height() const { return height; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Its cylinder, and a line to where it is heading.
    void OnDrawGizmos() override;

private:
    friend class NavigationWorld;

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;  ///< Metres.
    bool stopped = false;
    std::optional<Vec3> destination;
    int crowdIndex = -1;  ///< Its place among the simulated agents; -1 while there is no mesh.
    bool arrived = false;
};

}  // namespace engine
