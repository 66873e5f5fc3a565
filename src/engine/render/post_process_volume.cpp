/*
 * Gathers the bloom and vignette of the enabled volumes. Enabling a volume appends it to the
 * shared render registry and disabling removes it, so the list runs in order of enabling. The two
 * static getters search that list separately, so bloom may come from one volume and vignette from
 * another.
 */
#include "engine/render/post_process_volume.h"

#include "engine/content/fields.h"
#include "engine/render/render_registry.h"

namespace engine {
namespace {

// A missing or inactive effect is passed over: if the first volume's bloom is inactive and the
// second's active, the second's is returned, as a copy.
template <class Effect>
std::optional<Effect> FirstActive(std::optional<Effect>& (PostProcessVolume::*effect)()) {
    for (PostProcessVolume* volume : GetRenderRegistry().volumes) {
        const std::optional<Effect>& given = (volume->*effect)();
        if (given && given->active) return given;
    }
    return std::nullopt;
}

}  // namespace

void Bloom::Fields(FieldList& fields) {
    fields.Optional("active", active);
    fields.Optional("intensity", intensity, AtLeast(0));
    fields.Optional("threshold", threshold, Between(0, 1));
}

void Vignette::Fields(FieldList& fields) {
    fields.Optional("active", active);
    fields.Optional("intensity", intensity, Between(0, 1));
}

CONTENT_TYPE(PostProcessVolume);

void PostProcessVolume::Fields(FieldList& fields) {
    fields.Optional("bloom", bloom);
    fields.Optional("vignette", vignette);
}

std::vector<PostProcessVolume::Entry> PostProcessVolume::Effects() {
    std::vector<Entry> effects;
    // The entry points into this volume's own optional, so it must not outlive the volume or a
    // reset of the effect.
    if (bloom) effects.push_back({engine::Bloom::Name, &*bloom});
    if (vignette) effects.push_back({engine::Vignette::Name, &*vignette});
    return effects;
}

std::optional<Bloom> PostProcessVolume::ActiveBloom() {
    return FirstActive<engine::Bloom>(&PostProcessVolume::Bloom);
}

std::optional<Vignette> PostProcessVolume::ActiveVignette() {
    return FirstActive<engine::Vignette>(&PostProcessVolume::Vignette);
}

void PostProcessVolume::OnEnable() {
    RenderRegistry::Enter(GetRenderRegistry().volumes, this);
}

void PostProcessVolume::OnDisable() {
    RenderRegistry::Leave(GetRenderRegistry().volumes, this);
}

}  // namespace engine
