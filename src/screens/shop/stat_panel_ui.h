#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// One stat row of the upgrade screen: the stat's value at the weapon's level and what the next level adds.
class StatPanelUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// The name and the current value with one decimal. A gain of at least 0.1 either way shows the arrow and the gain
    /// with one decimal, a minus sign for a loss; a smaller one hides both.
    void SetStatPanel(const std::string& name, float currentValue, float nextLevelStat);

private:
    engine::Ref<engine::Text> statName;
    engine::Ref<engine::Text> currentStat;
    engine::Ref<engine::Image> upgradeArrow;
    engine::Ref<engine::Text> upgradedStat;
};
