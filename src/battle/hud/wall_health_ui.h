#pragma once

#include "battle/hud/damage_number_ui.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The wall's health on the battle HUD: a bar, a number and the floating damage. The wall writes all three.
class WallHealthUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Filled with the share of health left.
    engine::Ref<engine::Image> WallHealth() const { return wallHealth; }
    engine::Ref<engine::Text> WallHealthText() const { return wallHealthText; }
    engine::Ref<::DamageNumberUI> DamageNumberUI() const { return damageNumberUI; }

private:
    engine::Ref<engine::Image> wallHealth;
    engine::Ref<engine::Text> wallHealthText;
    engine::Ref<::DamageNumberUI> damageNumberUI;
};
