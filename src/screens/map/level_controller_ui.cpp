/*
 * Turns clicks on two buttons into events, so that listeners need not know the buttons. Calling
 * either public method from code raises the same event as a click.
 */
#include "screens/map/level_controller_ui.h"

#include "engine/content/fields.h"

void LevelControllerUI::Fields(engine::FieldList& fields) {
    fields.Required("nextLevel", nextLevel);
    fields.Required("previousLevel", previousLevel);
}

void LevelControllerUI::OnStart() {
    nextLevel->OnClick.Subscribe(this, &LevelControllerUI::NextLevel);
    previousLevel->OnClick.Subscribe(this, &LevelControllerUI::PreviousLevel);
}

void LevelControllerUI::NextLevel() {
    OnNextLevel.Raise();
}

void LevelControllerUI::PreviousLevel() {
    OnPreviousLevel.Raise();
}

CONTENT_TYPE(LevelControllerUI);
