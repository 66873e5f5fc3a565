/*
 * Turns the finished scene texture into the picture in the caller's frame buffer, scaled to its
 * size. Draw reads the quality level and the active volumes, runs the bloom steps when the
 * intensity is above 0, then covers the target with one triangle through the composite or the
 * plain scaling shader. DrawBloom has to fill the first bloom target before UseComposite samples
 * it as the glow. In that last step unit 0 carries the scene and unit 1 the glow.
 */
#include "desktop/render/post_processing.h"

#include "desktop/render/gl.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/quality_settings.h"

namespace desktop {
namespace {

/// The glow is worked out at this share of the scene's size: smaller is cheaper and spreads further.
constexpr int BloomDivisor = 4;

}  // namespace

PostProcessing::PostProcessing() {
    // It holds no attributes: the vertex shader has to place the three corners from the vertex
    // index alone.
    glGenVertexArrays(1, &emptyVertexArray);
}

PostProcessing::~PostProcessing() {
    glDeleteVertexArrays(1, &emptyVertexArray);
}

void PostProcessing::Pass(ShaderProgram& program) const {
    program.Use();
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostProcessing::DrawBloom(ShaderLibrary& shaders, unsigned sceneTexture, engine::Vec2i sceneSize,
                               float threshold) {
    // A 1920x1080 scene gives 480x270. A side under 4 pixels would divide to 0, so it is raised to
    // 1, which also keeps the blur step below from dividing by zero.
    const engine::Vec2i size = glm::max(sceneSize / BloomDivisor, engine::Vec2i(1));
    for (RenderTarget& target : bloomTargets) target.Prepare(size, 0);

    ShaderProgram& extract = shaders.GetPass("full_screen.vert", "bloom_extract.frag");
    extract.Use();
    glUniform1i(extract.Location("u_Source"), 0);
    glUniform1f(extract.Location("u_Threshold"), threshold);
    bloomTargets[0].Bind();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    Pass(extract);

    ShaderProgram& blur = shaders.GetPass("full_screen.vert", "blur.frag");
    blur.Use();
    glUniform1i(blur.Location("u_Source"), 0);
    // Axis 0 blurs sideways from target 0 into target 1, and axis 1 blurs upwards from 1 back into
    // 0, so the result ends in target 0 and no pass reads the texture it writes.
    for (int axis = 0; axis < 2; ++axis) {
        const engine::Vec2 step = axis == 0 ? engine::Vec2(1.f / size.x, 0) : engine::Vec2(0, 1.f / size.y);
        glUniform2f(blur.Location("u_Step"), step.x, step.y);
        bloomTargets[1 - axis].Bind();
        // Reading after Bind works because these targets have 0 samples; with more,
        // ResolvedTexture would leave frame buffer 0 bound.
        glBindTexture(GL_TEXTURE_2D, bloomTargets[axis].ResolvedTexture());
        Pass(blur);
    }
}

void PostProcessing::Draw(ShaderLibrary& shaders, unsigned sceneTexture, engine::Vec2i sceneSize, unsigned framebuffer,
                          engine::Vec2i size) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // A level without post-processing only scales the scene onto the target.
    const bool effects = engine::QualitySettings::Current().postProcessing;
    const std::optional<engine::Bloom> bloom = effects ? engine::PostProcessVolume::ActiveBloom() : std::nullopt;
    const std::optional<engine::Vignette> vignette =
        effects ? engine::PostProcessVolume::ActiveVignette() : std::nullopt;
    const float bloomIntensity = bloom ? bloom->intensity : 0;
    const float vignetteIntensity = vignette ? vignette->intensity : 0;
    if (bloomIntensity > 0) DrawBloom(shaders, sceneTexture, sceneSize, bloom->threshold);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (bloomIntensity > 0 || vignetteIntensity > 0) {
        UseComposite(shaders, sceneTexture, bloomIntensity, vignetteIntensity, size);
    } else {
        // The same picture as the composite's with neither effect, without its cost.
        ShaderProgram& scale = shaders.GetPass("full_screen.vert", "scale.frag");
        scale.Use();
        glUniform1i(scale.Location("u_Scene"), 0);
    }
    // UseComposite leaves unit 1 active, so the scene needs unit 0 selected again.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void PostProcessing::UseComposite(ShaderLibrary& shaders, unsigned sceneTexture, float bloomIntensity,
                                  float vignetteIntensity, engine::Vec2i size) {
    ShaderProgram& composite = shaders.GetPass("full_screen.vert", "composite.frag");
    composite.Use();
    glUniform1i(composite.Location("u_Scene"), 0);
    glUniform1i(composite.Location("u_Bloom"), 1);
    glUniform1f(composite.Location("u_BloomIntensity"), bloomIntensity);
    glUniform1f(composite.Location("u_Vignette"), vignetteIntensity);
    glUniform1f(composite.Location("u_Aspect"), static_cast<float>(size.x) / static_cast<float>(size.y));
    glActiveTexture(GL_TEXTURE1);
    // Without bloom the targets may not have been prepared yet, so the scene texture fills the
    // unit at an intensity of 0.
    glBindTexture(GL_TEXTURE_2D, bloomIntensity > 0 ? bloomTargets[0].ResolvedTexture() : sceneTexture);
}

}  // namespace desktop
