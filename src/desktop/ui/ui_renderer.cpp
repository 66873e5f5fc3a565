/*
 * Draws the UI's triangle lists with GL, both as an overlay in pixels and as canvases placed in
 * the world. DrawUi and DrawWorldCanvases set the blending and depth state, then pass each list
 * with its matrix to DrawList, which uploads it and draws it batch by batch. BindTexture brings
 * each batch's texture up to date just before it is drawn. The program, buffers and textures live
 * in one UiGl, so GL calls here need its context to be current.
 */
#include "desktop/ui/ui_renderer.h"

#include <stdexcept>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/ui/ui_drawing.h"
#include "engine/ui/ui_textures.h"

namespace desktop {
namespace {

using engine::UiDrawList;
using engine::UiTextures;
using engine::UiVertex;

// The text begins right after the bracket because GLSL ES wants `#version` on the first line.
// Locations 0 to 2 must match the attribute pointers set in UiGl.
constexpr const char* VertexShader = R"(#version 300 es
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 pictureUv;
out vec4 tint;
void main() {
    pictureUv = uv;
    tint = color;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// `picture` is never assigned a unit, so it keeps the default 0, the unit DrawList makes active.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 pictureUv;
in vec4 tint;
out vec4 fragmentColor;
void main() {
    fragmentColor = texture(picture, pictureUv) * tint;
}
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("The UI shader does not compile: ") + message);
    }
    return shader;
}

/// The GL objects of one launch. They belong to the context that was current when they were made.
struct UiGl {
    UiGl() {
        const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShader);
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        // The program still holds both shaders, so this only marks them to go with it.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        toClip = glGetUniformLocation(program, "toClip");
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        // The vertex array remembers this binding, so DrawList gets the index buffer back by
        // binding the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glBindVertexArray(0);
    }

    ~UiGl() {
        // The window may already have taken its context away, and with it these objects.
        if (!SDL_GL_GetCurrentContext()) return;
        for (const Texture& texture : textures) glDeleteTextures(1, &texture.name);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
    }

    UiGl(const UiGl&) = delete;
    UiGl& operator=(const UiGl&) = delete;

    struct Texture {
        // Name 0 means not made yet; BindTexture goes by it to tell a new texture.
        GLuint name = 0;
        // The version of the entry's pixels last uploaded.
        uint32_t version = 0;
    };

    GLuint program = 0;
    GLint toClip = -1;
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    std::vector<Texture> textures;
};

UiGl& Gl() {
    return engine::LaunchState<UiGl>();
}

// Fills the texture that is bound, so BindTexture must bind it first. `isNew` matters only to
// alpha textures, whose storage is made once and then refilled; the other kinds define the whole
// image at each upload.
void UploadPixels(const UiTextures::Entry& entry, bool isNew) {
    if (entry.kind == UiTextures::Kind::White) {
        // A single white pixel leaves the tint unchanged, so plain shapes go through the same
        // shader as pictures.
        const uint32_t white = 0xffffffff;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        return;
    }
    if (entry.kind == UiTextures::Kind::Alpha) {
        // Rows are one byte a pixel and tightly packed. With the default alignment of 4, a row 5
        // pixels wide would be read as 8 bytes and the picture would slant.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (isNew) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, entry.size.x, entry.size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                         entry.pixels.data());
            // Coverage becomes white with that alpha, so one program draws glyphs and pictures alike.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        } else {
            // This writes into the storage made by the first upload, so the entry must not have
            // outgrown that size.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, entry.size.x, entry.size.y, GL_RED, GL_UNSIGNED_BYTE,
                            entry.pixels.data());
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        return;
    }
    SDL_RWops* source = SDL_RWFromConstMem(entry.svg->data(), static_cast<int>(entry.svg->size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, entry.size.x, entry.size.y);
    SDL_RWclose(source);
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!rgba) {
        engine::Log::Error("A UI picture cannot be rasterised: {}", SDL_GetError());
        // One transparent pixel stands in for the picture. BindTexture records the version all the
        // same, so the error is not logged again until the entry changes.
        const uint32_t clear = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
        return;
    }
    // SDL may pad its rows. GL counts the row length in pixels of 4 bytes, so a pitch of 64
    // becomes 16.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    // The surface's own size is used, as the loader may not return exactly the size asked for.
    // Texture coordinates run from 0 to 1, so they still span the picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    // Pixel store settings are global to the context and would distort later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
}

/// Binds the texture, uploading it first when it is new or its pixels have changed.
void BindTexture(engine::UiTextureId id) {
    UiGl& gl = Gl();
    // Textures can be added while the program runs, so the list grows to the current count. This
    // comes before the reference below is taken, since growing may move the elements.
    if (gl.textures.size() <= id) gl.textures.resize(UiTextures::Count());
    UiGl::Texture& texture = gl.textures[id];
    const UiTextures::Entry& entry = UiTextures::Get(id);
    const bool isNew = texture.name == 0;
    if (isNew) glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // An unchanged texture costs only the bind.
    if (!isNew && texture.version == entry.version) return;
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    UploadPixels(entry, isNew);
    texture.version = entry.version;
}

// Replaces the contents of the shared buffers with this list and draws its batches in order, so
// later ones land on top where depth does not decide. The caller sets blending, depth and viewport
// beforehand; the scissor test is handled here and ends up off.
void DrawList(const UiDrawList& list, const engine::Mat4& toClip) {
    if (list.batches.empty()) return;
    UiGl& gl = Gl();
    glUseProgram(gl.program);
    glUniformMatrix4fv(gl.toClip, 1, GL_FALSE, &toClip[0][0]);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gl.vertexArray);
    // Unlike the index buffer, this binding is not part of the vertex array, so it is made again
    // for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    for (const engine::UiBatch& batch : list.batches) {
        BindTexture(batch.texture);
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // Rounding outwards keeps pixels that are partly inside: a clip from 10.4 to 20.2
            // becomes 10 to 21, a width of 11.
            const engine::Vec2 min = glm::floor(batch.clip.Min());
            const engine::Vec2 max = glm::ceil(batch.clip.Max());
            glScissor(static_cast<GLint>(min.x), static_cast<GLint>(min.y), static_cast<GLsizei>(max.x - min.x),
                      static_cast<GLsizei>(max.y - min.y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The last argument is an offset in bytes into the index buffer: first index 6 gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
    }
    // A scissor left on would also limit later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void UseBlending() {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it builds up properly: 0.5 over an opaque 1 stays 1, where
    // the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
}

}  // namespace

void DrawUi(int width, int height) {
    const UiDrawList& list = engine::UiDrawing::BuildOverlay();
    glViewport(0, 0, width, height);
    UseBlending();
    glDisable(GL_DEPTH_TEST);
    // One unit is one pixel, with the origin at the lower left as in glScissor. At a width of 800,
    // x = 400 lands in the middle.
    const engine::Mat4 toClip = glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height));
    DrawList(list, toClip);
}

// Uses the viewport and depth buffer as they stand, so the scene must be drawn first for its
// objects to hide the canvases behind them.
void DrawWorldCanvases(const engine::Mat4& viewProjection) {
    const auto& canvases = engine::UiDrawing::BuildWorldCanvases();
    if (canvases.empty()) return;
    UseBlending();
    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written, so the transparent parts of a canvas do not hide what is
    // drawn after it.
    glDepthMask(GL_FALSE);
    for (const engine::WorldCanvasGeometry& canvas : canvases) DrawList(canvas.list, viewProjection);
    // The mask also governs glClear, so left off it would keep the depth buffer from being
    // cleared.
    glDepthMask(GL_TRUE);
}

}  // namespace desktop
