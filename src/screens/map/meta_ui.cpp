#include "screens/map/meta_ui.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"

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
    content->GetObject().SetActive(true);
}

void MetaUI::Hide() {
    content->GetObject().SetActive(false);
}

void MetaUI::SetMissionText(int level) {
    missionText->SetText(engine::Format("Mission {0}", level));
}

CONTENT_TYPE(MetaUI);
