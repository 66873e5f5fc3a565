#include "helpers/behaviours/collider_bounds_gizmo.h"

#include "engine/prelude.h"

CONTENT_TYPE(ColliderBoundsGizmo);

void ColliderBoundsGizmo::Fields(engine::FieldList& fields) {
    fields.Optional("objCollider", objCollider);
    fields.Optional("isGet", isGet);
}

void ColliderBoundsGizmo::OnValidate() {
    if (isGet) return;
    objCollider = GetComponent<engine::Collider>();
    isGet = true;
}
