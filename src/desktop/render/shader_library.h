#pragma once

#include <map>
#include <memory>
#include <string>

#include "desktop/render/shader_program.h"

namespace desktop {

/// The programs made of content/shaders/, each compiled once for each kind of shadow it is drawn with. A shader's text
/// gets `#define SHADOWS n` after its version line (0 none, 1 hard, 2 soft), and `#include "file"` lines are replaced
/// by that file of the same folder.
class ShaderLibrary {
public:
    /// Null for a shader that failed; the failure is logged once.
    ShaderProgram* Get(const std::string& name, int shadows = 0);
    /// A pass of the renderer's own, whose fragment shader has a name of its own. Throws `GraphicsError`.
    ShaderProgram& GetPass(const std::string& vertex, const std::string& fragment);

private:
    std::unique_ptr<ShaderProgram> Make(const std::string& vertex, const std::string& fragment, int shadows);

    std::map<std::string, std::unique_ptr<ShaderProgram>> programs;
};

}  // namespace desktop
