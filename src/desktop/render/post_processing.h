#pragma once

#include "desktop/render/render_target.h"
#include "desktop/render/shader_library.h"
#include "engine/core/math.h"

namespace desktop {

/// Puts the drawn scene onto the target at the target's size, with the bloom and vignette that the volumes give,
/// where the quality level allows them.
class PostProcessing {
public:
    PostProcessing();
    ~PostProcessing();
    PostProcessing(const PostProcessing&) = delete;
    PostProcessing& operator=(const PostProcessing&) = delete;

    void Draw(ShaderLibrary& shaders, unsigned sceneTexture, engine::Vec2i sceneSize, unsigned framebuffer,
              engine::Vec2i size);

private:
    /// Leaves the glow in `bloomTargets[0]`.
    void DrawBloom(ShaderLibrary& shaders, unsigned sceneTexture, engine::Vec2i sceneSize, float threshold);
    /// Puts the program in use that adds the glow and the vignette to the scene, which the caller binds to unit 0.
    void UseComposite(ShaderLibrary& shaders, unsigned sceneTexture, float bloomIntensity, float vignetteIntensity,
                      engine::Vec2i size);
    void Pass(ShaderProgram& program) const;

    RenderTarget bloomTargets[2];
    unsigned emptyVertexArray = 0;
};

}  // namespace desktop
