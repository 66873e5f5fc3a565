/*
 * Builds shader programs from text files and keeps them in one map, keyed by name and shadow kind
 * or by a pair of files. Get and GetPass call Make for a program the map lacks; Make expands both
 * files, adds the define and compiles. Get stores a null for a failure, while GetPass lets the
 * error out and tries again when next called.
 */
#include "desktop/render/shader_library.h"

#include <sstream>

#include "desktop/render/graphics_error.h"
#include "engine/content/content.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr int DeepestInclude = 4;

std::string Expand(const std::string& file, int depth) {
    const std::string text = engine::Content::ReadText("shaders/" + file);
    std::istringstream lines(text);
    std::string expanded;
    for (std::string line; std::getline(lines, line);) {
        // An include met at depth 4 stays in the text as it is, which ends the recursion when
        // files include each other.
        if (line.starts_with("#include \"") && depth < DeepestInclude) {
            // The name starts at 10, after `#include "`. In `#include "a.glsl"` the closing quote
            // is at 16, so 6 characters are taken.
            const size_t end = line.find('"', 10);
            expanded += Expand(line.substr(10, end - 10), depth + 1);
        } else {
            expanded += line + '\n';
        }
    }
    return expanded;
}

/// The shader's text with the defines after its first line, which must be the version.
std::string Source(const std::string& file, int shadows) {
    const std::string text = Expand(file, 0);
    const size_t versionEnd = text.find('\n') + 1;
    return text.substr(0, versionEnd) + "#define SHADOWS " + std::to_string(shadows) + "\n" + text.substr(versionEnd);
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderLibrary::Make(const std::string& vertex, const std::string& fragment,
                                                   int shadows) {
    try {
        return std::make_unique<ShaderProgram>(fragment, Source(vertex, shadows), Source(fragment, shadows));
    } catch (const engine::ContentError& problem) {
        throw GraphicsError(problem.what());
    }
}

ShaderProgram* ShaderLibrary::Get(const std::string& name, int shadows) {
    const std::string key = name + "#" + std::to_string(shadows);
    const auto found = programs.find(key);
    if (found != programs.end()) return found->second.get();
    // The entry exists before compiling, so a failure leaves a null that later calls find above,
    // without compiling or logging again.
    std::unique_ptr<ShaderProgram>& program = programs[key];
    try {
        program = Make(name + ".vert", name + ".frag", shadows);
    } catch (const GraphicsError& problem) {
        engine::Log::Error("{}", problem.what());
    }
    return program.get();
}

ShaderProgram& ShaderLibrary::GetPass(const std::string& vertex, const std::string& fragment) {
    std::unique_ptr<ShaderProgram>& program = programs[vertex + "+" + fragment];
    if (!program) program = Make(vertex, fragment, 0);
    return *program;
}

}  // namespace desktop
