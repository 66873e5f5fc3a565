#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

class VisualSettingChanger;

/// Takes the objects' material of every visual settings applied after its first frame.
class RecieveMaterialFromVisualSettings final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    /// The changer comes from a binding that the scene holding it makes.
    void Inject(engine::Container& container) override;

    void SetMaterial(engine::Ref<engine::Material> material);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<VisualSettingChanger> _visualSettingChanger;
};
