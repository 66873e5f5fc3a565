#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace showcase {

/// Walks the agent on its object from one waypoint to the next, round and round, resting at each, and tells on a text
/// where it is going or where it has arrived. The walk clip plays as fast as the agent walks.
class Patrol final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Waypoints reached so far.
    int Arrivals() const { return arrivals; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    engine::Routine Walk();
    void Show(const std::string& format, const engine::Transform& waypoint);

    std::vector<engine::Ref<engine::Transform>> waypoints;  ///< Named for the text.
    float rest = 1.5f;                                      ///< Seconds at each waypoint.
    float arrivalDistance = 0.2f;                           ///< Metres.
    engine::Ref<engine::ClipPlayer> walkPlayer;
    engine::Ref<engine::Text> status;
    std::string walkingFormat = "Walking to the {}";  ///< {} stands for the waypoint's name.
    std::string arrivedFormat = "Reached the {}";

    engine::Ref<engine::NavMeshAgent> agent;
    int arrivals = 0;
};

}  // namespace showcase
