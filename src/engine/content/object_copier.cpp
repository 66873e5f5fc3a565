/*
 * Clones an object tree in two passes. `CopyTree` builds dormant objects with their poses and
 * components and notes in `copies` what each original became. `CopyFields` must come after it,
 * since a reference can point anywhere in the tree and is redirected through the finished map.
 */
#include "engine/content/object_copier.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class ObjectCopier {
public:
    Object& CopyTree(const Object& original) {
        Object& copy = GetWorld().CreateDormant(original.Name());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copies[original.GetLifetime().Key()] = &copy;

        const Transform& pose = original.GetTransform();
        copy.GetTransform().SetLocalPosition(pose.LocalPosition());
        copy.GetTransform().SetLocalRotation(pose.LocalRotation());
        copy.GetTransform().SetLocalScale(pose.LocalScale());
        copies[pose.GetLifetime().Key()] = &copy.GetTransform();

        // The first component is left out, as the transform was dealt with above.
        for (const auto& component : original.Components().subspan(1)) AddCopy(*component, copy);
        for (const Transform* child : pose.Children()) {
            // The child already has its local pose, so joining the parent must keep that pose.
            CopyTree(child->GetObject()).GetTransform().SetParent(copy.GetTransform(), KeepPose::Local);
        }
        return copy;
    }

    void CopyFields() const {
        // References to targets outside the tree are not in the map and keep pointing at the
        // originals.
        for (const auto& [original, copy] : components) FieldList::Of(*copy).CopyFrom(FieldList::Of(*original), copies);
    }

private:
    void AddCopy(Component& original, Object& target) {
        // `typeid` on a reference gives the component's actual class, so the copy is of that class
        // and not a bare `Component`.
        const ContentType* type = ContentType::Find(typeid(original));
        if (!type) throw std::logic_error(TypeName(typeid(original)) + " cannot be copied without a CONTENT_TYPE");
        Component& copy = target.Attach(type->Create<Component>());
        copy.SetEnabled(original.IsEnabled());
        copies[original.GetLifetime().Key()] = &copy;
        components.emplace_back(&original, &copy);
    }

    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

Object& CopyDormant(const Object& original) {
    ObjectCopier copier;
    Object& copy = copier.CopyTree(original);
    copier.CopyFields();
    return copy;
}

}  // namespace engine
