/*
 * Holds a shader name, blend mode and named properties, read from content or set from code.
 * Validation rejects a shader whose fragment file is not in the content. Getters leave the
 * property maps untouched when they fall back.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace engine {

CONTENT_TYPE(Material);

void Material::Fields(FieldList& fields) {
    fields.Optional("shader", shader);
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("floats", floats);
    fields.Optional("colors", colors);
}

void Material::OnValidate() {
    if (!Content::Exists("shaders/" + shader + ".frag")) throw std::invalid_argument("no shader \"" + shader + "\"");
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    // Fields are copied one by one, so a new field must be added here as well or clones will lose
    // it. The maps are copied by value and share nothing with the original.
    copy->shader = shader;
    copy->color = color;
    copy->blend = blend;
    copy->floats = floats;
    copy->colors = colors;
    return copy;
}

void Material::SetShader(std::string name) {
    shader = std::move(name);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    // The map's transparent comparison finds a string_view directly; a std::string key is built
    // only when the property is new.
    const auto found = floats.find(name);
    if (found == floats.end()) {
        floats.emplace(name, value);
    } else {
        found->second = value;
    }
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = colors.find(name);
    return found == colors.end() ? fallback : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    const auto found = colors.find(name);
    if (found == colors.end()) {
        colors.emplace(name, value);
    } else {
        found->second = value;
    }
}

}  // namespace engine
