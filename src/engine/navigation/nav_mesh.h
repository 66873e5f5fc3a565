#pragma once

namespace engine {

/// The walkable surface of the running scene. It is baked when a scene loads, from the top faces of the box colliders
/// on objects tagged "Ground", less the space that other solid boxes without a body take up, eroded by
/// `BakeRadius`. Agents walk on it.
class NavMesh {
public:
    /// Metres. Agents wider than this may brush the obstacles.
    static constexpr float BakeRadius = 0.4f;
    /// Metres of headroom that an agent needs, and the step it can climb.
    static constexpr float BakeHeight = 2.f;
    static constexpr float BakeClimb = 0.4f;

    /// Bakes it again from the scene as it stands; agents keep their destinations.
    static void Bake();
    /// False when the scene has no ground.
    static bool IsBaked();
};

}  // namespace engine
