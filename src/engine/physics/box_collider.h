#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box that turns with its object.
class BoxCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;

    Vec3 Size() const { return size; }
    /// Negative sizes become 0.
    void SetSize(Vec3 value);

    Vec3 WorldHalfExtents() const override;

private:
    void OnDrawGizmos() override;

    Vec3 size{1};  ///< Metres along each local axis, before scaling.
};

}  // namespace engine
