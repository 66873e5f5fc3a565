/*
 * Keeps enabled lights in the render registry and takes the one at the front of its list as the
 * sun. Sun() looks it up at each call, so the answer can change as lights come and go.
 */
#include "engine/render/light.h"

#include "engine/content/fields.h"
#include "engine/render/render_registry.h"

namespace engine {

CONTENT_TYPE(Light);

void Light::Fields(FieldList& fields) {
    fields.Optional("color", color);
    fields.Optional("intensity", intensity, AtLeast(0));
    fields.Optional("shadows", shadows);
    fields.Optional("shadowStrength", shadowStrength, Between(0, 1));
}

Ref<Light> Light::Sun() {
    const auto& lights = GetRenderRegistry().lights;
    return lights.empty() ? Ref<Light>() : Ref<Light>(lights.front());
}

void Light::OnEnable() {
    RenderRegistry::Enter(GetRenderRegistry().lights, this);
}

void Light::OnDisable() {
    RenderRegistry::Leave(GetRenderRegistry().lights, this);
}

}  // namespace engine
