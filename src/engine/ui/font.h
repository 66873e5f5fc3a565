#pragma once

#include <string>

#include "engine/content/asset.h"

namespace engine {

/// A font family by its Fontconfig name. Scripts the family lacks are shown in a font that Fontconfig offers for them.
class Font final : public Asset {
public:
    void Fields(FieldList& fields) override;

    const std::string& Family() const { return family; }
    bool IsBold() const { return bold; }

private:
    std::string family = "Play";
    bool bold = false;
};

}  // namespace engine
