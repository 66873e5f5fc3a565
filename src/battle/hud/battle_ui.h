#pragma once

#include "battle/hud/header_ui.h"
#include "battle/hud/wall_health_ui.h"
#include "engine/scene/component.h"

/// The battle HUD on the persistent UI: one serves every battle. Battle objects reach it through the screen hub, and
/// it never looks at the battle. Its content is shown only while a battle runs.
class BattleUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    void Show();
    void Hide();

    engine::Ref<::HeaderUI> HeaderUI() const { return headerUI; }
    engine::Ref<::WallHealthUI> WallHealthUI() const { return wallHealthUI; }

private:
    engine::Ref<::HeaderUI> headerUI;
    engine::Ref<::WallHealthUI> wallHealthUI;
    engine::Ref<engine::Transform> content;
};
