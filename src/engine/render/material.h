#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace engine {

/// How a surface mixes with what is behind it. Blended surfaces are drawn after the opaque ones, farthest first, and
/// hide nothing behind them.
enum class BlendMode {
    Opaque,
    Alpha,     ///< Covers what is behind by its alpha.
    Additive,  ///< Adds its colour, times its alpha, to what is behind: for glows, sparks and flashes.
};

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

    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value) { blend = value; }
    bool IsBlended() const { return blend != BlendMode::Opaque; }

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
    BlendMode blend = BlendMode::Opaque;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace engine
