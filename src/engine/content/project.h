#pragma once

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
};

}  // namespace engine
