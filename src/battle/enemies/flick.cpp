/*
 * Flashes a model by swapping the materials of its renderers and putting the originals back after
 * a wait. The originals are read once at creation, so a flash that overlaps another can't mistake
 * the flash material for an original.
 */
#include "battle/enemies/flick.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"

CONTENT_TYPE(Flick);

void Flick::Fields(engine::FieldList& fields) {
    fields.Optional("flickMaterialDuration", flickMaterialDuration, engine::AtLeast(0));
    fields.Required("flickMaterial", flickMaterial);
    fields.Required("enemyModel", enemyModel);
}

void Flick::OnCreate() {
    modelsRenderers = enemyModel->GetObject().GetComponentsInChildren<engine::MeshRenderer>();
    for (const engine::Ref<engine::MeshRenderer>& renderer : modelsRenderers) {
        // One entry per renderer, duplicates included, because the restore pairs both lists by
        // index.
        defaultMaterials.push_back(renderer->GetMaterial());
    }
}

void Flick::PlayFlick() {
    if (GetObject().IsActive()) StartRoutine(Flash());
}

engine::Routine Flick::Flash() {
    for (const engine::Ref<engine::MeshRenderer>& renderer : modelsRenderers) renderer->SetMaterial(flickMaterial);
    co_await engine::Seconds(flickMaterialDuration);
    if (!GetObject().IsActive()) co_return;
    for (size_t i = 0; i < modelsRenderers.size(); ++i) modelsRenderers[i]->SetMaterial(defaultMaterials[i]);
}
