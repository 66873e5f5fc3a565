#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Which pose stays as it is when a transform gets another parent.
enum class KeepPose { World, Local };

/// An object's pose and its place in the tree. Values without "local" in their name are in world space.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Resolved().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here, which ignores any shear.
    Vec3 Scale() const { return Resolved().scale; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * engine::Forward; }
    Vec3 Right() const { return Rotation() * engine::Right; }
    Vec3 Up() const { return Rotation() * engine::Up; }
    /// Turns +z toward the point; nothing happens when the point is its own position.
    void LookAt(Vec3 point);

    /// From local to world space.
    const Mat4& Matrix() const { return Resolved().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    /// Axes that are scaled to zero come out as 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from an earlier reading whenever the world pose has been written since.
    uint32_t PoseVersion() const { return Resolved().version; }

    Ref<Transform> Parent() const { return parent; }
    Transform& Root();
    /// In order. Do not re-parent or add children while walking it.
    std::span<Transform* const> Children() const { return children; }
    /// Makes it the last child of `newParent`, or a root for an empty one.
    void SetParent(Ref<Transform> newParent, KeepPose keep = KeepPose::World);
    /// Also true of the ancestor itself.
    bool IsWithin(const Transform& ancestor) const;
    /// The first object beneath this one with that name, active or not, parents first.
    Ref<Transform> Find(std::string_view name) const;

private:
    friend class World;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = NoRotation;
        Vec3 scale{1};
        uint32_t version = 0;
    };

    const WorldPose& Resolved() const {
        if (stale) Resolve();
        return world;
    }
    void Resolve() const;
    void MarkStale();
    void Link(Transform* newParent);

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable WorldPose world;
    mutable bool stale = true;  ///< While set, it is set on every descendant too.
};

template <class T>
Ref<T> Object::GetComponentInParents() const {
    for (Ref<Transform> at = transform; at; at = at->Parent()) {
        if (const Ref<T> found = at->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    const auto collect = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object.components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, *component);
        }
        for (const Transform* child : object.transform->Children()) {
            if (includeInactive || child->GetObject().activeSelf) self(self, child->GetObject());
        }
    };
    collect(collect, *this);
    return found;
}

}  // namespace engine
