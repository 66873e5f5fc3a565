#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The experience bar of the battle HUD. Its caption is screen data: nothing in the game writes it.
class XpBarUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Filled from 0 to 1 as the next level comes nearer.
    engine::Ref<engine::Image> XpBar() const { return xpBar; }
    engine::Ref<engine::Text> Level() const { return levelText; }

private:
    engine::Ref<engine::Image> xpBar;
    engine::Ref<engine::Text> levelText;
};
