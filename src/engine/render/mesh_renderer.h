#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animated_float.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws a mesh with a material at its object's pose, with the blend shapes at their weights.
///
/// A clip drives a blend shape's weight through a `Float` track named "blendShape." followed by the shape's name, as
/// the mesh spells it: "blendShape.Swell" sets the weight of the shape "Swell", from 0 to 100.
class MeshRenderer final : public Component, public AnimatedFloat {
public:
    static constexpr std::string_view BlendShapePrefix = "blendShape.";

    void Fields(FieldList& fields) override;

    bool HasAnimatedFloat(std::string_view name) const override;
    void SetAnimatedFloat(std::string_view name, float value) override;

    Ref<engine::Mesh> GetMesh() const { return mesh; }
    void SetMesh(Ref<engine::Mesh> value);

    /// The material it draws with, which may be its own copy.
    Ref<engine::Material> GetMaterial() const { return material; }
    /// Draws with that material from now on, shared with whoever else uses it.
    void SetMaterial(Ref<engine::Material> value) { material = value; }
    /// A copy of the present material that belongs to this renderer alone, made at the first call, so that a change
    /// shows on this renderer only. It lasts as long as the renderer, unless a later call has to copy another one.
    engine::Material& OwnMaterial();

    bool CastsShadows() const { return castShadows; }
    void SetCastsShadows(bool value) { castShadows = value; }
    bool ReceivesShadows() const { return receiveShadows; }
    void SetReceivesShadows(bool value) { receiveShadows = value; }

    /// 0 to 100 for each blend shape of the mesh; 0 for one that is not there.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    std::span<const float> BlendShapeWeights() const { return weights; }
    bool IsBlended() const { return blended; }
    /// Changes whenever a weight does, so that whoever holds the blended vertices knows to make them again.
    uint32_t BlendVersion() const { return blendVersion; }

    /// The box around the mesh in world space.
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The index of the blend shape that an animated float of that name drives; -1 for none.
    int AnimatedBlendShape(std::string_view name) const;

    Ref<engine::Mesh> mesh;
    Ref<engine::Material> material;
    bool castShadows = true;
    bool receiveShadows = true;
    std::vector<float> weights;
    std::unique_ptr<engine::Material> ownMaterial;
    bool blended = false;
    uint32_t blendVersion = 0;
};

}  // namespace engine
