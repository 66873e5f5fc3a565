#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

class WeaponPanelUI;
class WeaponUpgradeControllerUI;

/// The badge on the map's upgrades button: shown while any of its weapon cards can be upgraded, without a pulse.
class UpgradeIndicatorHandler final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Pops the badge in when a card can be upgraded, else shrinks it away; after each redraw of the weapon list.
    void UpdateUpgradeIndicator();

private:
    void OnCreate() override;

    std::vector<engine::Ref<WeaponPanelUI>> weaponPanelUIs;
    engine::Ref<engine::Image> upgradeIndicator;
    engine::Ref<WeaponUpgradeControllerUI> weaponUpgradeControllerUI;
};
