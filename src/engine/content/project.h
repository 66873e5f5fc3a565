#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content_value.h"

namespace engine {

/// "project.json": what the engine needs to know of a game before its first scene.
class Project final : public Asset {
public:
    static const Project& Current();

    void Fields(FieldList& fields) override;
    void OnValidate() override;

    std::string identifier;           ///< The application's name in stores.
    std::string application;          ///< The template of the object that lasts the whole launch, if there is one.
    std::vector<std::string> scenes;  ///< Names by build index.
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;
    /// For each layer, the layers whose colliders touch its own; the matrix is symmetric, so a pair can be listed
    /// under either layer. When the project lists none, every layer touches every other.
    std::optional<std::map<std::string, std::vector<std::string>>> collisions;
};

}  // namespace engine
