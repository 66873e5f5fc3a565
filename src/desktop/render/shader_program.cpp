/*
 * Compiles two shader stages, links them into one GL program and records where its uniforms are.
 * The constructor does all of this once, so Location is a map lookup that asks the driver nothing.
 * It needs a current GL context, as do Use and the destructor.
 */
#include "desktop/render/shader_program.h"

#include <vector>

#include "desktop/render/gl.h"
#include "desktop/render/graphics_error.h"

namespace desktop {
namespace {

std::string FirstLine(std::string text) {
    const size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

// Returns a shader that the caller must delete. On failure it deletes the shader itself, after
// reading the log, which goes with it.
unsigned Compile(const std::string& name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    std::vector<char> log(4096);
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw GraphicsError("shader \"" + name + "\" does not compile: " + FirstLine(log.data()));
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const std::string& vertexSource,
                             const std::string& fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is already made when the fragment one fails, and nothing else would
        // free it.
        glDeleteShader(vertex);
        throw;
    }
    id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // An attached shader is only marked here and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::vector<char> log(4096);
        glGetProgramInfoLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(id);
        throw GraphicsError("shader \"" + name + "\" does not link: " + FirstLine(log.data()));
    }

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char uniform[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, sizeof uniform, nullptr, &size, &type, uniform);
        std::string key = uniform;
        // GL reports an array as `weights[0]`; the key is cut to `weights`, the name callers look
        // up.
        if (const size_t bracket = key.find('['); bracket != std::string::npos) key.resize(bracket);
        locations[key] = glGetUniformLocation(id, uniform);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id);
}

void ShaderProgram::Use() const {
    glUseProgram(id);
}

int ShaderProgram::Location(std::string_view uniform) const {
    const auto found = locations.find(uniform);
    return found == locations.end() ? -1 : found->second;
}

}  // namespace desktop
