/*
 * Keeps one mesh renderer on the material that the current look gives to marked objects. Injection
 * supplies the changer, the start hook subscribes to its event, and each raise sets the raised
 * material until destruction ends the subscription.
 */
#include "app/visuals/recieve_material_from_visual_settings.h"

#include "app/visuals/visual_setting_changer.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"

void RecieveMaterialFromVisualSettings::Fields(engine::FieldList& fields) {
    fields.Optional("meshRenderer", meshRenderer);
}

void RecieveMaterialFromVisualSettings::Inject(engine::Container& container) {
    _visualSettingChanger = container.Resolve<VisualSettingChanger>();
}

void RecieveMaterialFromVisualSettings::OnCreate() {
    // A renderer named in the content takes precedence over the one on this object. One of the two
    // must exist, because `SetMaterial` uses it unchecked.
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

void RecieveMaterialFromVisualSettings::OnStart() {
    _visualSettingChanger->OnSettingsApply.Subscribe(this, &RecieveMaterialFromVisualSettings::SetMaterial);
}

void RecieveMaterialFromVisualSettings::OnDestroy() {
    if (_visualSettingChanger) _visualSettingChanger->OnSettingsApply.Unsubscribe(GetLifetime());
}

void RecieveMaterialFromVisualSettings::SetMaterial(engine::Ref<engine::Material> material) {
    meshRenderer->SetMaterial(material);
}

CONTENT_TYPE(RecieveMaterialFromVisualSettings);
