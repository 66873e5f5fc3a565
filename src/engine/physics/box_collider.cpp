#include "engine/physics/box_collider.h"

#include "engine/content/content_types.h"
#include "engine/content/fields.h"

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

Vec3 BoxCollider::WorldHalfExtents() const {
    return glm::abs(GetTransform().Scale()) * glm::max(size, Vec3(0)) * 0.5f;
}

}  // namespace engine
