/*
 * Loads the game's project description from "project.json" and rejects one with too many layers or
 * with collisions between layers it does not declare.
 */
#include "engine/content/project.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/layers.h"

namespace engine {

CONTENT_TYPE(Project);

const Project& Project::Current() {
    return *Content::Load<Project>("project.json");
}

void Project::Fields(FieldList& fields) {
    fields.Optional("identifier", identifier);
    fields.Optional("application", application);
    fields.Required("scenes", scenes);
    fields.Optional("layers", layers);
    fields.Optional("tags", tags);
    fields.Optional("collisions", collisions);
}

void Project::OnValidate() {
    if (layers.size() > LayerCount) throw std::invalid_argument("there can be at most 32 layers");
    // An absent table is valid and differs from an empty one, so there is nothing to check.
    if (!collisions) return;
    const auto check = [&](const std::string& name) {
        if (std::ranges::find(layers, name) == layers.end()) {
            throw std::invalid_argument("collisions name an unknown layer \"" + name + "\"");
        }
    };
    // A misspelt name can stand on either side of a pair, so the key and the listed names are both
    // looked up.
    for (const auto& [layer, others] : *collisions) {
        check(layer);
        std::ranges::for_each(others, check);
    }
}

}  // namespace engine
