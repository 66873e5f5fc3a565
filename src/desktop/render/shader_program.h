#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace desktop {

/// A linked pair of shaders and where each of its uniforms is. Vertex attributes sit at fixed locations: 0 position,
/// 1 normal, 2 colour.
class ShaderProgram {
public:
    /// Throws `GraphicsError` with the compiler's first complaint.
    ShaderProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    /// -1 for a uniform that the program does not have, or that the compiler left out because nothing reads it.
    int Location(std::string_view uniform) const;

    /// The number of the frame and camera whose shared uniforms it holds, so that they are set once per camera.
    unsigned long long passStamp = 0;

private:
    /// Lets a name be looked up without making a string of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    unsigned id = 0;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations;
};

}  // namespace desktop
