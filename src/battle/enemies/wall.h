#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// What the player defends. This is the start of the wall: its health and the hits that enemies deal to it; its
/// display, its revive and the level's failure come with the rest of the wall.
class Wall final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Takes the damage from the wall's health, which stays at 0 or above. The position is not used.
    void TakeDamage(int damage, engine::Vec3 position);

    float WallHealth() const { return currentWallHealth; }

private:
    void OnCreate() override;

    float wallHealth = 1000;  ///< The most health it has.
    float currentWallHealth = 0;
};
