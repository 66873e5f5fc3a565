/*
 * Turns layer names into numbers and bit masks, a layer's number being its index in the current
 * project's list.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/project.h"

namespace engine {

int LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = Project::Current().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw std::invalid_argument("unknown layer \"" + std::string(name) + "\"");
    return static_cast<int>(found - layers.begin());
}

void LayerMask::Read(const ContentValue& value) {
    bits = 0;
    // A choice of 3 adds 1 << 3 = 8; repeated names change nothing.
    for (const ContentValue& name : value.Items()) bits |= Of(name.AsChoice(Project::Current().layers)).bits;
}

}  // namespace engine
