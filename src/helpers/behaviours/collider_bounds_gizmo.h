#pragma once

#include "engine/physics/collider.h"

/// An aid for designers: finds the collider of its object when its content is checked, and outlines its bounds in
/// cyan where gizmos are drawn.
class ColliderBoundsGizmo final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void OnValidate() override;

    engine::Ref<engine::Collider> ObjCollider() const { return objCollider; }

private:
    void OnDrawGizmos() override;

    engine::Ref<engine::Collider> objCollider;
    bool isGet = false;  ///< Whether `objCollider` has been taken.
};
