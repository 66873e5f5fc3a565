/*
 * Lets content describe a scene's look and puts it in force when the component is enabled.
 * Enabling overwrites the shared render settings as a whole, including fields that content left at
 * their defaults, so the environment enabled last wins, and disabling it restores nothing.
 */
#include "engine/render/render_environment.h"

#include "engine/content/fields.h"
#include "engine/render/material.h"

namespace engine {

CONTENT_TYPE(RenderEnvironment);

void RenderEnvironment::Fields(FieldList& fields) {
    fields.Optional("skybox", settings.skybox);
    fields.Optional("ambientColor", settings.ambientColor);
    fields.Optional("ambientGroundColor", settings.ambientGroundColor);
    fields.Optional("shadowColor", settings.shadowColor);
    fields.Optional("fog", settings.fog);
    fields.Optional("fogMode", settings.fogMode);
    fields.Optional("fogColor", settings.fogColor);
    fields.Optional("fogDensity", settings.fogDensity, AtLeast(0));
    fields.Optional("fogStart", settings.fogStart);
    fields.Optional("fogEnd", settings.fogEnd);
}

void RenderEnvironment::OnEnable() {
    GetRenderSettings() = settings;
}

}  // namespace engine
