#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/render/mesh_buffers.h"
#include "desktop/render/post_processing.h"
#include "desktop/render/render_target.h"
#include "desktop/render/shader_library.h"
#include "desktop/render/shadow_map.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace desktop {

/// Pixels of a drawn frame, four bytes each (red, green, blue, alpha), from the top row down.
struct Image {
    engine::Vec2i size{0};
    std::vector<uint8_t> pixels;

    /// From the lower-left corner, as the engine counts.
    engine::Color At(int x, int y) const;
};

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running launch's cameras with OpenGL ES 3, then the user interface. It needs a current context, from a
/// window or from `GraphicsContext::OpenHidden`, and must be gone before that context is.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws into a frame buffer of that size in pixels; 0 is the window's.
    void DrawFrame(engine::Vec2i size, unsigned framebuffer = 0);
    /// Draws the frame at that size and reads it back.
    Image DrawImage(engine::Vec2i size);
    /// Draws the frame at that size into a PNG file. Throws `GraphicsError` when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& file, engine::Vec2i size);

    const FrameStats& LastFrame() const { return stats; }

    /// The texture that a camera last drew into the render texture, for an image to show; 0 before it has.
    static unsigned TextureOf(const engine::RenderTexture& texture);

private:
    struct Pass;

    void DrawCamera(const engine::Camera& camera, RenderTarget& target);
    void DrawShadows(Pass& pass, const engine::Camera& camera, float aspect);
    void DrawSky(const Pass& pass);
    void DrawRenderers(Pass& pass);
    void SetPassUniforms(ShaderProgram& program, const Pass& pass);
    RenderTarget& TargetOf(const engine::RenderTexture& texture);

    ShaderLibrary shaders;
    std::unique_ptr<engine::Material> plainMaterial;  ///< For renderers that have none.
    MeshBuffers meshes;
    ShadowMap shadowMap;
    PostProcessing postProcessing;
    RenderTarget sceneTarget;
    std::unordered_map<uint64_t, std::unique_ptr<RenderTarget>> textureTargets;
    unsigned emptyVertexArray = 0;
    unsigned long long passCount = 0;
    unsigned frameCount = 0;
    FrameStats stats;
};

}  // namespace desktop
