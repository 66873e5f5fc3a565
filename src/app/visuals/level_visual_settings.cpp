/*
 * Names the content fields that make up one scene's look, all of them optional, and registers the
 * asset as a content type. `VisualSettingChanger` reads them later, passing over an unset material
 * and, while fog is off, the fog values.
 */
#include "app/visuals/level_visual_settings.h"

#include "engine/content/fields.h"

void LevelVisualSettings::Fields(engine::FieldList& fields) {
    fields.Optional("skyboxMaterial", skyboxMaterial);
    fields.Optional("shadowColor", shadowColor);
    fields.Optional("lightColor", lightColor);
    fields.Optional("lightIntensity", lightIntensity, engine::AtLeast(0));
    fields.Optional("enableFog", enableFog);
    fields.Optional("fogColor", fogColor);
    fields.Optional("fogMode", fogMode);
    fields.Optional("fogDensity", fogDensity, engine::AtLeast(0));
    fields.Optional("fogStartDistance", fogStartDistance);
    fields.Optional("fogEndDistance", fogEndDistance);
    fields.Optional("waterMaterial", waterMaterial);
    fields.Optional("objectsMaterial", objectsMaterial);
}

CONTENT_TYPE(LevelVisualSettings);
