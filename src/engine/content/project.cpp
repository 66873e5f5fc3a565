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
}

void Project::OnValidate() {
    if (layers.size() > LayerCount) throw std::invalid_argument("there can be at most 32 layers");
}

}  // namespace engine
