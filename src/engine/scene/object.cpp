/*
 * Takes scene objects from dormant creation through activation to destruction. Create links the
 * new object to its parent while it is dormant, then has the world wake it. Switches and layers
 * are stored here, and the world is told so that it can act on them.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

Ref<Object> Object::Create(std::string name, Ref<Transform> parent) {
    Object& object = GetWorld().CreateDormant(std::move(name));
    object.transform->SetParent(parent, KeepPose::Local);
    GetWorld().Wake(object);
    return object;
}

Object::Object(std::string name) : name(std::move(name)) {
    // Attaching it first makes the transform the first component, and so the last one destroyed.
    transform = &static_cast<Transform&>(Attach(std::make_unique<Transform>()));
}

Object::~Object() {
    // Later components may lean on earlier ones, and all of them on the transform.
    while (!components.empty()) components.pop_back();
}

std::string Object::Path() const {
    const Ref<Transform> parent = transform->Parent();
    return parent ? parent->GetObject().Path() + "/" + name : name;
}

void Object::SetLayer(int value) {
    if (value != layer) GetWorld().NotePlacementChange();
    layer = value;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    // Stored before the refresh, which is handed only the object and not the new value.
    activeSelf = value;
    GetWorld().RefreshActivation(*this);
}

void Object::Destroy(float delay) {
    GetWorld().ScheduleDestruction(*this, delay);
}

void Object::KeepAcrossScenes() {
    // The mark goes on the root, whichever object of the tree was asked.
    transform->Root().GetObject().kept = true;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    return *components.emplace_back(std::move(component));
}

void Object::Wake(Component& component) {
    // Components of a dormant object wait here uninjected; Instantiate, for one, injects the whole
    // tree before waking it.
    if (dormant) return;
    Scenes::CurrentContainer().Inject(component);
    GetWorld().RefreshActivation(component);
}

void Object::ThrowMissing(std::string_view componentName) const {
    throw std::logic_error(fmt::format("\"{}\" needs a {} component", Path(), componentName));
}

}  // namespace engine
