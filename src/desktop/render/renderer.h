#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/render/gizmo_lines.h"
#include "desktop/render/mesh_buffers.h"
#include "desktop/render/particle_batches.h"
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

    /// Whether frames show the gizmos that components draw, over the scene of each camera that draws to the screen.
    /// Off by default: only tools turn it on.
    void SetDrawsGizmos(bool value) { drawsGizmos = value; }

    /// The texture that a camera last drew into the render texture, for an image to show; 0 before it has.
    static unsigned TextureOf(const engine::RenderTexture& texture);

private:
    struct Pass;
    struct BlendedItem;

    void DrawCamera(const engine::Camera& camera, RenderTarget& target);
    void DrawShadows(Pass& pass, const engine::Camera& camera, float aspect);
    void DrawSky(const Pass& pass);
    void DrawRenderers(Pass& pass);
    /// What lets light through, after the opaque surfaces: blended meshes and particles, the farthest first.
    void DrawBlended(Pass& pass);
    void DrawBlendedMesh(const BlendedItem& item, const Pass& pass);
    void DrawParticles(const ParticleBatch& batch, const Pass& pass);
    void SetPassUniforms(ShaderProgram& program, const Pass& pass);
    RenderTarget& TargetOf(const engine::RenderTexture& texture);

    ShaderLibrary shaders;
    std::unique_ptr<engine::Material> plainMaterial;     ///< For renderers that have none.
    std::unique_ptr<engine::Material> particleMaterial;  ///< For particle systems that have none.
    MeshBuffers meshes;
    ShadowMap shadowMap;
    PostProcessing postProcessing;
    ParticleBatches particles;
    GizmoLines gizmoLines;
    bool drawsGizmos = false;
    RenderTarget sceneTarget;
    std::unordered_map<uint64_t, std::unique_ptr<RenderTarget>> textureTargets;
    unsigned emptyVertexArray = 0;
    unsigned long long passCount = 0;
    unsigned frameCount = 0;
    FrameStats stats;
};

}  // namespace desktop
