/*
 * Ties a mesh to a material, shadow settings and blend shape weights, and registers itself for
 * drawing while enabled. Animated floats are matched by name to a blend shape index and end in
 * SetBlendShapeWeight(), which raises blendVersion when a weight changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/render_registry.h"

namespace engine {

CONTENT_TYPE(MeshRenderer);

void MeshRenderer::Fields(FieldList& fields) {
    fields.Required("mesh", mesh);
    fields.Optional("material", material);
    fields.Optional("castShadows", castShadows);
    fields.Optional("receiveShadows", receiveShadows);
    fields.Optional("blendShapeWeights", weights);
}

int MeshRenderer::AnimatedBlendShape(std::string_view name) const {
    if (!mesh || !name.starts_with(BlendShapePrefix)) return -1;
    return mesh->BlendShapeIndex(name.substr(BlendShapePrefix.size()));
}

bool MeshRenderer::HasAnimatedFloat(std::string_view name) const {
    return AnimatedBlendShape(name) >= 0;
}

void MeshRenderer::SetAnimatedFloat(std::string_view name, float value) {
    // An unknown name yields -1, which SetBlendShapeWeight() ignores.
    SetBlendShapeWeight(AnimatedBlendShape(name), value);
}

void MeshRenderer::SetMesh(Ref<engine::Mesh> value) {
    mesh = value;
    // Weights stay, by index, but vertices blended from the old mesh are stale.
    ++blendVersion;
}

engine::Material& MeshRenderer::OwnMaterial() {
    // The copy is reused only while it is still the material in use; after SetMaterial() with
    // another one, that one is copied.
    if (ownMaterial && material.Get() == ownMaterial.get()) return *ownMaterial;
    ownMaterial = material ? material->Clone() : std::make_unique<engine::Material>();
    material = *ownMaterial;
    return *ownMaterial;
}

float MeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights.size()) ? weights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Without a mesh there is no upper limit to check, so weights can be set before the mesh is.
    if (index < 0 || (mesh && index >= mesh->BlendShapeCount())) return;
    if (static_cast<size_t>(index) >= weights.size()) weights.resize(index + 1, 0);
    // NaN equals nothing, itself included, so it would pass for a change every time.
    weight = std::isnan(weight) ? 0 : weight;
    // A clip sets its weights every frame; an unchanged one needs no new vertices.
    if (weights[index] == weight) return;
    weights[index] = weight;
    blended = std::ranges::any_of(weights, [](float each) { return each != 0; });
    ++blendVersion;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {GetTransform().Position(), Vec3(0)};
    const Bounds local = mesh->GetBounds();
    const Mat4& matrix = GetTransform().Matrix();
    // The box around the turned box: each local axis reaches along every world one.
    Vec3 extents(0);
    // Extents (1, 2, 3) turned 90 degrees about y become (3, 2, 1). Absolute values stop opposite
    // directions from cancelling out.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(matrix[axis])) * local.extents[axis];
    return {Vec3(matrix * Vec4(local.center, 1)), extents};
}

void MeshRenderer::OnEnable() {
    // Weights read by Fields() don't pass through SetBlendShapeWeight(), so the flag is worked out
    // here.
    blended = std::ranges::any_of(weights, [](float each) { return each != 0; });
    RenderRegistry::Enter(GetRenderRegistry().renderers, this);
}

void MeshRenderer::OnDisable() {
    RenderRegistry::Leave(GetRenderRegistry().renderers, this);
}

}  // namespace engine
