#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A ball. Its world radius takes the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;

    float Radius() const { return radius; }
    /// Negative values become 0.
    void SetRadius(float value);
    float WorldRadius() const;

    Vec3 WorldHalfExtents() const override { return Vec3(WorldRadius()); }
    Bounds WorldBounds() const override;

private:
    void OnDrawGizmos() override;

    float radius = 0.5f;  ///< Metres, before scaling.
};

}  // namespace engine
