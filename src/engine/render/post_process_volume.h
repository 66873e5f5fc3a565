#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// One effect of a volume, which can be switched on and off by itself.
struct PostEffect {
    bool active = true;
    float intensity = 1;
};

/// A glow around whatever is brighter than the threshold.
struct Bloom : PostEffect {
    static constexpr std::string_view Name = "Bloom";
    float threshold = 0.8f;  ///< The brightness, 0 to 1, above which a pixel glows.

    void Fields(FieldList& fields);
};

/// Darkens the corners of the picture.
struct Vignette : PostEffect {
    static constexpr std::string_view Name = "Vignette";
    Vignette() { intensity = 0.35f; }

    void Fields(FieldList& fields);
};

/// The effects drawn over the whole picture after the scene. Each volume has its own effects; it shows them while it
/// is enabled, and where several are, the first enabled volume with an active effect of a kind gives that effect.
class PostProcessVolume final : public Component {
public:
    struct Entry {
        std::string_view name;
        PostEffect* effect;
    };

    void Fields(FieldList& fields) override;

    /// The effects that the volume has, in a fixed order, active or not.
    std::vector<Entry> Effects();

    std::optional<engine::Bloom>& Bloom() { return bloom; }
    std::optional<engine::Vignette>& Vignette() { return vignette; }

    /// The bloom and vignette that the enabled volumes give together; empty for an effect that none of them gives.
    static std::optional<engine::Bloom> ActiveBloom();
    static std::optional<engine::Vignette> ActiveVignette();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<engine::Bloom> bloom;
    std::optional<engine::Vignette> vignette;
};

}  // namespace engine
