/*
 * Keeps each transform's local pose as the source of truth and derives its world pose from the
 * parent chain. Setters write local values and mark the subtree stale; Resolve rebuilds the cached
 * world pose. World-space setters first convert their value into the parent's space, so the parent
 * must be linked before they are called.
 */
#include "engine/scene/transform.h"

#include <cassert>

#include "engine/scene/world.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 a, Vec3 b) {
    // An axis with zero scale cannot be inverted, so it yields 0 rather than infinity or NaN.
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkStale();
}

void Transform::SetLocalRotation(Quat value) {
    localRotation = value;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 value) {
    localScale = value;
    MarkStale();
}

void Transform::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Transform::SetRotation(Quat value) {
    // The conjugate inverts a unit quaternion; normalizing keeps rounding errors from building up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * value) : value);
}

void Transform::LookAt(Vec3 point) {
    // A point at the transform's own position gives no direction, so the rotation stays.
    if (!NearlyEqual(point, Position())) SetRotation(LookRotation(point - Position()));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes translation, rotation and scale in that order. Unrotated at x = 1 with scale 2, a
    // point at x = 5 in the parent's space becomes (5 - 1) / 2 = 2.
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Ref<Transform> newParent, KeepPose keep) {
    if (newParent.Get() == parent) return;
    assert(!(newParent && newParent->IsWithin(*this)) && "An object cannot go beneath itself");
    // Copied before Link, which changes the parent that the world pose depends on.
    const WorldPose before = Resolved();
    Link(newParent.Get());
    if (keep == KeepPose::World) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3.
        SetLocalScale(parent ? DivideOrZero(before.scale, parent->Scale()) : before.scale);
    }
    GetWorld().RefreshActivation(GetObject());
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Transform> Transform::Find(std::string_view name) const {
    for (Transform* child : children) {
        if (child->GetObject().Name() == name) return child;
        // Depth first: a child's whole subtree is searched before its next sibling.
        if (const Ref<Transform> found = child->Find(name)) return found;
    }
    return {};
}

void Transform::Resolve() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    world.matrix = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                        Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1));
    world.rotation = localRotation;
    world.scale = localScale;
    if (parent) {
        const WorldPose& above = parent->Resolved();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        // Multiplied axis by axis, without regard to rotation, unlike the matrix.
        world.scale *= above.scale;
    }
    ++world.version;
    stale = false;
}

// Stopping at a stale transform relies on everything beneath it being stale already.
void Transform::MarkStale() {
    if (stale) return;
    // A stale pose has not been read since it was last written, so whoever reads it next sees the change anyway.
    GetWorld().NotePlacementChange();
    stale = true;
    for (Transform* child : children) child->MarkStale();
}

void Transform::Link(Transform* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkStale();
}

}  // namespace engine
