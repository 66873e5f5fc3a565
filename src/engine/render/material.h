#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace engine {

/// How a surface is drawn: a shader of content/shaders/, its main colour and named properties that the shader reads.
/// A property that the shader does not have is kept but ignored.
class Material final : public Asset {
public:
    void Fields(FieldList& fields) override;
    void OnValidate() override;

    /// A copy that can be changed without touching the original.
    std::unique_ptr<Material> Clone() const;

    /// The name of the shader's files, "shaders/<name>.vert" and "shaders/<name>.frag".
    const std::string& Shader() const { return shader; }
    void SetShader(std::string name);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// The fallback when the material has no such property.
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetColor(std::string_view name, Color value);

    const std::map<std::string, float, std::less<>>& Floats() const { return floats; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors; }

private:
    std::string shader = "lit";
    Color color;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace engine
