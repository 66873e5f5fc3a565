/*
 * Gives the collider base class a box, with its size read from content, its gizmo and its extents
 * in the world.
 */
#include "engine/physics/box_collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/content_types.h"
#include "engine/content/fields.h"
#include "engine/render/gizmos.h"

namespace engine {

CONTENT_TYPE(BoxCollider);

void BoxCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Optional("size", size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = glm::max(value, Vec3(0));
    Reshape();
}

void BoxCollider::OnDrawGizmos() {
    // The centre is applied inside the object's matrix, so it turns and scales with it.
    const Mat4 pose = glm::translate(GetTransform().Matrix(), Center());
    Gizmos::WireBox(pose, glm::max(size, Vec3(0)), GizmoColor());
}

Vec3 BoxCollider::WorldHalfExtents() const {
    // A mirrored object has a negative scale, hence the absolute value: size 2 at scale -3 gives
    // 3. The size is clamped again because Fields sets no lower limit.
    return glm::abs(GetTransform().Scale()) * glm::max(size, Vec3(0)) * 0.5f;
}

}  // namespace engine
