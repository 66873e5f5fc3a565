/*
 * Sizes, bounds and outlines a ball from its local radius. The gizmo and the world bounds both go
 * through WorldRadius(), so they agree on size.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/content/content_types.h"
#include "engine/content/fields.h"
#include "engine/render/gizmos.h"
#include "engine/scene/transform.h"

namespace engine {

CONTENT_TYPE(SphereCollider);

void SphereCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Optional("radius", radius, AtLeast(0));
}

void SphereCollider::OnDrawGizmos() {
    Gizmos::WireSphere(GetTransform().ToWorld(Center()), WorldRadius(), GizmoColor());
}

void SphereCollider::SetRadius(float value) {
    radius = value > 0 ? value : 0;
    Reshape();
}

float SphereCollider::WorldRadius() const {
    // The absolute value keeps a mirrored object's radius positive: radius 0.5 under scale (1, -3,
    // 2) gives 1.5.
    const Vec3 scale = glm::abs(GetTransform().Scale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::WorldBounds() const {
    return {GetTransform().ToWorld(Center()), Vec3(WorldRadius())};
}

}  // namespace engine
