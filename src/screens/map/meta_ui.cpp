#include "screens/map/meta_ui.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "helpers/extensions/extensions.h"

void MetaUI::Fields(engine::FieldList& fields) {
    fields.Required("battleButton", battleButton);
    fields.Required("levelControllerUI", levelControllerUI);
    fields.Required("missionText", missionText);
    fields.Required("content", content);
    fields.Required("missionButton", missionButton);
    fields.Required("upgradeButton", upgradeButton);
    fields.Optional("weaponUpgradeGroup", weaponUpgradeGroup);
}

void MetaUI::OnStart() {
    battleButton->OnClick.Subscribe(this, &MetaUI::BattlePress);
}

void MetaUI::BattlePress() {
    OnBattlePress.Raise();
}

void MetaUI::Show() {
    Extensions::SetActive(*content);
}

void MetaUI::Hide() {
    Extensions::SetInactive(*content);
}

void MetaUI::SetMissionText(int level) {
    missionText->SetText(engine::Format("Mission {0}", level));
}

CONTENT_TYPE(MetaUI);
