/*
 * Fills one row with a stat's name, its current value and the gain of the next level, and hides
 * the arrow and the gain text together when the gain is too small.
 */
#include "screens/shop/stat_panel_ui.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"

CONTENT_TYPE(StatPanelUI);

namespace {

/// The smallest gain worth showing, in the stat's own unit.
constexpr double SmallestGain = 0.1;

}  // namespace

void StatPanelUI::Fields(engine::FieldList& fields) {
    fields.Required("statName", statName);
    fields.Required("currentStat", currentStat);
    fields.Required("upgradeArrow", upgradeArrow);
    fields.Required("upgradedStat", upgradedStat);
}

void StatPanelUI::SetStatPanel(const std::string& name, float currentValue, float nextLevelStat) {
    statName->SetText(name);
    currentStat->SetText(engine::Format("{0:F1}", currentValue));
    const float gain = nextLevelStat - currentValue;
    // Compared in double precision: a gain of 0.1f widens to slightly more than 0.1 and is shown.
    // Going from 10 to 10.05 hides both, while going from 2 to 1.5 shows -0.5.
    const bool shown = static_cast<double>(gain) >= SmallestGain || static_cast<double>(gain) <= -SmallestGain;
    upgradeArrow->GetObject().SetActive(shown);
    upgradedStat->GetObject().SetActive(shown);
    if (shown) upgradedStat->SetText(engine::Format("{0:F1}", gain));
}
