/*
 * Gives the container the changer named in the content as a ready instance, which is why the field
 * is required.
 */
#include "app/visuals/visual_setting_changer_installer.h"

#include "engine/content/fields.h"

void VisualSettingChangerInstaller::Fields(engine::FieldList& fields) {
    fields.Required("changer", changer);
}

void VisualSettingChangerInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(changer);
}

CONTENT_TYPE(VisualSettingChangerInstaller);
