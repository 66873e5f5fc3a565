#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class ContentValue;

inline constexpr int LayerCount = 32;

/// The number of a layer that the project file names; throws for an unknown one.
int LayerNamed(std::string_view name);

/// A set of layers. Content writes it as a list of their names.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {UINT32_MAX}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    bool Contains(int layer) const { return layer >= 0 && layer < LayerCount && (bits >> layer & 1) != 0; }
    void Read(const ContentValue& value);
};

}  // namespace engine
