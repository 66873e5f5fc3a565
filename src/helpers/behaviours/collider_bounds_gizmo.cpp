/*
 * Looks up a collider during validation and draws its world bounds as a wire box.
 */
#include "helpers/behaviours/collider_bounds_gizmo.h"

#include "engine/prelude.h"
#include "engine/render/gizmos.h"

CONTENT_TYPE(ColliderBoundsGizmo);

void ColliderBoundsGizmo::Fields(engine::FieldList& fields) {
    fields.Optional("objCollider", objCollider);
    fields.Optional("isGet", isGet);
}

void ColliderBoundsGizmo::OnValidate() {
    // The search runs once: the flag is set even if no collider was found.
    if (isGet) return;
    objCollider = GetComponent<engine::Collider>();
    isGet = true;
}

void ColliderBoundsGizmo::OnDrawGizmos() {
    if (!objCollider) return;
    // These bounds are already in world space, so the matrix below only moves the box.
    const engine::Bounds bounds = objCollider->WorldBounds();
    engine::Gizmos::WireBox(glm::translate(engine::Mat4(1), bounds.center), bounds.Size(), {0, 1, 1, 1});
}
