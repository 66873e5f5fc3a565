#pragma once

#include "engine/scene/component.h"

/// Opens the planet map when a battle scene starts with no mission chosen on it, as after a launch from a save whose
/// level is the battle's own scene: the battle would have nothing to play, and the player no way out.
class MissionGuard final : public engine::Component {
private:
    void OnStart() override;
};
