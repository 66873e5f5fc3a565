#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

/// Swaps the model's materials for a flash material for a moment, on every hit.
class Flick final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Starts a flash unless the object is off. Overlapping flashes each restore the materials at their own end.
    void PlayFlick();

private:
    void OnCreate() override;
    engine::Routine Flash();

    float flickMaterialDuration = 0.1f;  ///< Seconds of game time.
    engine::Ref<engine::Material> flickMaterial;
    engine::Ref<engine::Transform> enemyModel;
    std::vector<engine::Ref<engine::MeshRenderer>> modelsRenderers;  ///< The model's active renderers.
    std::vector<engine::Ref<engine::Material>> defaultMaterials;     ///< In the order of `modelsRenderers`.
};
