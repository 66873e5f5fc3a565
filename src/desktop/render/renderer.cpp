/*
 * Draws a frame in passes, one for each registered camera, then the effects and the user
 * interface. DrawFrame sorts the cameras and hands each a target: the shared scene target or one
 * kept for its render texture. DrawCamera fills a Pass and runs shadows, sky, opaque meshes,
 * blended items, world canvases and gizmos in that order, with DrawRenderers leaving the blended
 * meshes in the Pass for DrawBlended. The steps share OpenGL state, above all the depth mask,
 * which has to be on again whenever a target is cleared. DrawImage and SaveScreenshot run the same
 * frame into an off-screen target.
 */
#include "desktop/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/render/gl.h"
#include "desktop/render/graphics_error.h"
#include "desktop/ui/ui_renderer.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"

namespace desktop {
namespace {

using engine::Mat4, engine::Vec2i, engine::Vec3, engine::Vec4;

/// Buffers of meshes and renderers that are gone are let go of this often, in frames.
constexpr unsigned PruneInterval = 120;
/// How far a surface looks out along its normal for its shadow, in texels of the shadow map.
constexpr float ShadowNormalOffset = 1.5f;

// The renderer made last, through which the static TextureOf finds its targets; null when that one
// is gone.
Renderer* current = nullptr;

// Borrowed pointers for one pass. The mesh buffers and programs must stay where they are until
// DrawBlended has finished with the blended items.
struct DrawItem {
    ShaderProgram* program;
    const engine::Material* material;
    const GpuMesh* mesh;
    const engine::MeshRenderer* renderer;
};

/// The six planes of a view, each as a normal and a distance, pointing inward.
using Frustum = std::array<Vec4, 6>;

// A point is in view when -w <= x <= w in clip space, and likewise for y and z. The left bound x +
// w >= 0 is therefore row 3 plus row 0, and the right bound w - x >= 0 is row 3 minus row 0. GLM
// stores columns, hence the transpose. The planes are not normalised.
Frustum FrustumOf(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum planes;
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    return planes;
}

// Tests the sphere around the bounds, so something just outside a corner may still be drawn.
// Extents of (1, 2, 2) give a radius of 3. Since the plane's normal may have any length, the
// radius is scaled by it: with a length of 2, the bounds are dropped below -6.
bool Intersects(const Frustum& frustum, const engine::Bounds& bounds) {
    const float radius = glm::length(bounds.extents);
    for (const Vec4& plane : frustum) {
        if (glm::dot(Vec3(plane), bounds.center) + plane.w < -radius * glm::length(Vec3(plane))) return false;
    }
    return true;
}

/// 0 for no shadows, 1 hard, 2 soft: what the sun asks for, as far as the quality level allows.
int ShadowKind(const engine::Light* sun) {
    if (!sun || sun->Shadows() == engine::LightShadows::None || sun->Intensity() <= 0) return 0;
    switch (engine::QualitySettings::Current().shadows) {
        case engine::ShadowQuality::Disable: return 0;
        // The quality level is a ceiling: a soft light comes out hard here, while a hard light
        // stays hard under All.
        case engine::ShadowQuality::HardOnly: return 1;
        case engine::ShadowQuality::All: return sun->Shadows() == engine::LightShadows::Soft ? 2 : 1;
    }
    return 0;
}

// The camera's projection with another far plane, so that DrawShadows can cover a shorter stretch
// of the view. An orthographic size of 5 at an aspect of 2 spans -10 to 10 across and -5 to 5 up.
Mat4 ProjectionUpTo(const engine::Camera& camera, float aspect, float farDistance) {
    if (camera.GetProjection() == engine::Projection::Orthographic) {
        const float size = camera.OrthographicSize();
        return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, camera.NearClip(), farDistance);
    }
    return glm::perspectiveLH_NO(glm::radians(camera.FieldOfView()), aspect, camera.NearClip(), farDistance);
}

Vec3 Rgb(engine::Color color) {
    return {color.r, color.g, color.b};
}

// A uniform that the program lacks has a negative location and is skipped, so callers can offer
// the same values to different shaders. glUniform writes to the program in use, so Use has to come
// first. Both hold for the overloads below.
void Set(const ShaderProgram& program, std::string_view name, float value) {
    if (const int at = program.Location(name); at >= 0) glUniform1f(at, value);
}
void Set(const ShaderProgram& program, std::string_view name, int value) {
    if (const int at = program.Location(name); at >= 0) glUniform1i(at, value);
}
void Set(const ShaderProgram& program, std::string_view name, engine::Vec2 value) {
    if (const int at = program.Location(name); at >= 0) glUniform2f(at, value.x, value.y);
}
void Set(const ShaderProgram& program, std::string_view name, Vec3 value) {
    if (const int at = program.Location(name); at >= 0) glUniform3f(at, value.x, value.y, value.z);
}
void Set(const ShaderProgram& program, std::string_view name, Vec4 value) {
    if (const int at = program.Location(name); at >= 0) glUniform4f(at, value.x, value.y, value.z, value.w);
}
void Set(const ShaderProgram& program, std::string_view name, const Mat4& value) {
    if (const int at = program.Location(name); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}
void Set(const ShaderProgram& program, std::string_view name, const glm::mat3& value) {
    if (const int at = program.Location(name); at >= 0) glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

void SetMaterial(const ShaderProgram& program, const engine::Material& material) {
    Set(program, "u_Color", material.GetColor().ToVec4());
    for (const auto& [name, value] : material.Floats()) Set(program, name, value);
    for (const auto& [name, value] : material.Colors()) Set(program, name, value.ToVec4());
}

void SetModel(const ShaderProgram& program, const engine::MeshRenderer& renderer) {
    const Mat4& model = renderer.GetTransform().Matrix();
    Set(program, "u_Model", model);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale: a scale
    // of (2, 1, 1) multiplies normals by (0.5, 1, 1).
    Set(program, "u_NormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    Set(program, "u_ReceiveShadows", renderer.ReceivesShadows() ? 1.f : 0.f);
}

/// Blending for a blended material. The scene's alpha is left as it is: nothing reads it.
void SetBlending(engine::BlendMode mode) {
    glEnable(GL_BLEND);
    if (mode == engine::BlendMode::Additive) {
        // Additive keeps the whole of what is behind: 0.8 at alpha 0.5 over 0.3 gives 0.7, where
        // ordinary blending gives 0.55.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

Vec4 FogUniform(const engine::RenderSettings& settings) {
    // The mode is moved up by one so that 0 can mean no fog, whatever the other three numbers
    // hold.
    const float mode = settings.fog ? static_cast<float>(settings.fogMode) + 1 : 0;
    return {mode, settings.fogDensity, settings.fogStart, settings.fogEnd};
}

}  // namespace

// What the steps of one camera share. DrawCamera fills the view and the sun, DrawShadows the
// shadow matrix and texel size, and DrawRenderers the blended list.
struct Renderer::Pass {
    Mat4 view;
    Mat4 viewProjection;
    Vec3 cameraPosition;
    Frustum frustum;
    const engine::Light* sun = nullptr;
    int shadows = 0;
    Mat4 shadowMatrix{1};
    float shadowTexelMetres = 0;
    unsigned long long stamp = 0;
    std::vector<DrawItem> blended;  ///< The meshes of blended materials that are in view.
};

/// One thing that lets light through: a mesh or a system's particles.
struct Renderer::BlendedItem {
    float distance;  ///< Metres from the camera.
    const DrawItem* mesh;
    const ParticleBatch* particles;
};

Renderer::Renderer()
    : plainMaterial(std::make_unique<engine::Material>()), particleMaterial(std::make_unique<engine::Material>()) {
    particleMaterial->SetShader("particle");
    particleMaterial->SetBlend(engine::BlendMode::Alpha);
    glGenVertexArrays(1, &emptyVertexArray);
    current = this;
}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &emptyVertexArray);
    // A renderer made later may have taken the place already, and it has to keep it.
    if (current == this) current = nullptr;
}

// Looks the target up without making one, so a render texture that no camera has drawn into gives
// 0.
unsigned Renderer::TextureOf(const engine::RenderTexture& texture) {
    if (!current) return 0;
    const auto found = current->textureTargets.find(texture.GetLifetime().Key());
    return found == current->textureTargets.end() ? 0 : found->second->ResolvedTexture();
}

// The target is made on first use and follows the texture's size afterwards. It is held by
// pointer, so the reference survives a rehash of the map.
RenderTarget& Renderer::TargetOf(const engine::RenderTexture& texture) {
    std::unique_ptr<RenderTarget>& target = textureTargets[texture.GetLifetime().Key()];
    if (!target) target = std::make_unique<RenderTarget>();
    target->Prepare(texture.Size(), 0);
    return *target;
}

void Renderer::DrawFrame(Vec2i size, unsigned framebuffer) {
    // Cleared before the size check, so a frame with no area reports no cost instead of the last
    // frame's.
    stats = {};
    if (size.x <= 0 || size.y <= 0) return;
    if (++frameCount % PruneInterval == 0) meshes.Prune();

    // A copy, so that sorting leaves the registry's own order alone.
    std::vector<engine::Camera*> cameras = engine::GetRenderRegistry().cameras;
    std::ranges::stable_sort(cameras, [](const engine::Camera* a, const engine::Camera* b) {
        const bool aOnScreen = !a->TargetTexture(), bOnScreen = !b->TargetTexture();
        // Cameras with a render texture go first, so that cameras drawing to the screen can show
        // this frame's picture. Within each group the lower depth comes first, and equal depths
        // keep the registry's order.
        return aOnScreen != bOnScreen ? bOnScreen : a->Depth() < b->Depth();
    });

    // A copy with this frame's size, since a screenshot may differ from the window.
    engine::Screen screen = engine::App().screen;
    screen.width = size.x;
    screen.height = size.y;
    const Vec2i sceneSize = engine::QualitySettings::RenderSize(screen);
    sceneTarget.Prepare(sceneSize, engine::QualitySettings::AntiAliasing());
    sceneTarget.Bind();
    glClearColor(0, 0, 0, 1);
    // Gives a black frame when no camera draws to the screen.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (drawsGizmos) engine::Gizmos::Collect();
    for (const engine::Camera* camera : cameras) {
        const engine::Ref<engine::RenderTexture> texture = camera->TargetTexture();
        DrawCamera(*camera, texture ? TargetOf(*texture) : sceneTarget);
    }

    postProcessing.Draw(shaders, sceneTarget.ResolvedTexture(), sceneSize, framebuffer, size);
    // The user interface is drawn at the full frame size after the effects, so neither the scene's
    // scaling nor the bloom touches it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    DrawUi(size.x, size.y);
}

void Renderer::DrawCamera(const engine::Camera& camera, RenderTarget& target) {
    const float aspect = static_cast<float>(target.Size().x) / static_cast<float>(target.Size().y);
    Pass pass;
    pass.view = camera.ViewMatrix();
    pass.viewProjection = camera.ProjectionMatrix(aspect) * pass.view;
    // The last column of the inverse view matrix is where the camera stands in the world.
    pass.cameraPosition = Vec3(glm::inverse(pass.view)[3]);
    pass.frustum = FrustumOf(pass.viewProjection);
    // A fresh number makes SetPassUniforms send the values again to each program used in this
    // pass.
    pass.stamp = ++passCount;
    pass.sun = engine::Light::Sun().Get();
    pass.shadows = ShadowKind(pass.sun);
    // Runs before the target is bound, because the shadows are drawn into a map of their own.
    if (pass.shadows > 0) DrawShadows(pass, camera, aspect);

    target.Bind();
    const engine::Color background = camera.BackgroundColor();
    glClearColor(background.r, background.g, background.b, 1);
    const bool sky = camera.Clear() == engine::CameraClear::Skybox && engine::GetRenderSettings().skybox;
    // glClear leaves depth alone while the depth mask is off.
    glDepthMask(GL_TRUE);
    // Clearing just the depth keeps the colours, so this camera draws over what earlier ones left
    // in the target.
    glClear(camera.Clear() == engine::CameraClear::Depth ? GL_DEPTH_BUFFER_BIT
                                                         : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (sky) DrawSky(pass);
    DrawRenderers(pass);
    DrawBlended(pass);
    DrawWorldCanvases(pass.viewProjection);
    if (drawsGizmos && !camera.TargetTexture()) gizmoLines.Draw(shaders, engine::Gizmos::Lines(), pass.viewProjection);
}

void Renderer::DrawShadows(Pass& pass, const engine::Camera& camera, float aspect) {
    const engine::QualityLevel& quality = engine::QualitySettings::Current();
    // The map covers the view no further than this, which keeps its texels for the near part: a
    // far clip of 1000 with a shadow distance of 150 gives 150.
    const float reach = std::min(camera.FarClip(), quality.shadowDistance);
    const Mat4 sunViewProjection = SunViewProjection(glm::inverse(ProjectionUpTo(camera, aspect, reach) * pass.view),
                                                     pass.sun->Direction(), quality.shadowResolution);
    shadowMap.Prepare(quality.shadowResolution, pass.shadows == 2);
    shadowMap.Begin();

    ShaderProgram& program = shaders.GetPass("shadow.vert", "shadow.frag");
    program.Use();
    Set(program, "u_ViewProjection", sunViewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Pushes the stored depth back a little, so that lit faces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    const Frustum sunFrustum = FrustumOf(sunViewProjection);
    for (const engine::MeshRenderer* renderer : engine::GetRenderRegistry().renderers) {
        if (!renderer->CastsShadows() || !renderer->GetMesh()) continue;
        // Blended materials cast no shadow. A renderer without a material passes this test and
        // casts one.
        if (renderer->GetMaterial() && renderer->GetMaterial()->IsBlended()) continue;
        // Culled against the sun's view and not the camera's, as something out of sight can still
        // cast a shadow into the picture.
        if (!Intersects(sunFrustum, renderer->WorldBounds())) continue;
        // This asks the renderer, not the material, and is a separate matter from the transparency
        // tested above: it picks buffers kept by renderer instead of by mesh.
        const GpuMesh& mesh = renderer->IsBlended() ? meshes.GetBlended(*renderer) : meshes.Get(*renderer->GetMesh());
        Set(program, "u_Model", renderer->GetTransform().Matrix());
        glBindVertexArray(mesh.vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
        ++stats.drawCalls;
    }
    // Left on, the offset would also shift the depth of the surfaces drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Halves, then adds a half, taking clip space to texture space: -1 becomes 0, 0 becomes 0.5
    // and 1 becomes 1, for the depth as well.
    const Mat4 toTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    pass.shadowMatrix = toTexture * sunViewProjection;
    // The map spans 2 across its width in clip space, so one texel is this many metres.
    const float clipPerMetre = glm::length(Vec3(glm::row(sunViewProjection, 0)));
    // A map 40 metres wide has 2 / 40 = 0.05 clip units to a metre. At a resolution of 2048 a
    // texel is 2 / (0.05 * 2048), about 0.02 metres.
    pass.shadowTexelMetres = 2 / (clipPerMetre * static_cast<float>(quality.shadowResolution));
}

void Renderer::SetPassUniforms(ShaderProgram& program, const Pass& pass) {
    // Uniforms stay with their program, so one upload serves the whole pass however often the
    // program comes back. The program must already be in use.
    if (program.passStamp == pass.stamp) return;
    program.passStamp = pass.stamp;
    const engine::RenderSettings& settings = engine::GetRenderSettings();
    Set(program, "u_ViewProjection", pass.viewProjection);
    Set(program, "u_InverseViewProjection", glm::inverse(pass.viewProjection));
    Set(program, "u_CameraPosition", pass.cameraPosition);
    Set(program, "u_AmbientSky", Rgb(settings.ambientColor));
    Set(program, "u_AmbientGround", Rgb(settings.ambientGroundColor));
    Set(program, "u_Fog", FogUniform(settings));
    Set(program, "u_FogColor", Rgb(settings.fogColor));
    if (pass.sun) {
        Set(program, "u_LightDirection", -pass.sun->Direction());
        Set(program, "u_LightColor", Rgb(pass.sun->GetColor()) * pass.sun->Intensity());
        const Vec3 shadowColor = glm::clamp(Rgb(settings.shadowColor), Vec3(0), Vec3(1));
        // The strength fades the shadow from white, which darkens nothing, to its full colour: at
        // 0.5 a channel of 0.2 becomes 0.6.
        Set(program, "u_ShadowColor", glm::mix(Vec3(1), shadowColor, pass.sun->ShadowStrength()));
    } else {
        Set(program, "u_LightDirection", engine::Up);
        // Without a sun the light is written as black, or the program would keep the colour from
        // an earlier pass.
        Set(program, "u_LightColor", Vec3(0));
    }
    Set(program, "u_ShadowMatrix", pass.shadowMatrix);
    Set(program, "u_ShadowNormalOffset", pass.shadowTexelMetres * ShadowNormalOffset);
    // The resolution may still be 0 when no shadows have been drawn, so at least 1 is used as the
    // divisor.
    Set(program, "u_ShadowTexel", engine::Vec2(1.f / static_cast<float>(std::max(shadowMap.Resolution(), 1))));
    Set(program, "u_ShadowMap", 1);
}

// Fills the target before anything else, with depth neither tested nor written, so that whatever
// follows covers it. The caller has checked that a skybox is set.
void Renderer::DrawSky(const Pass& pass) {
    const engine::Material& skybox = *engine::GetRenderSettings().skybox;
    ShaderProgram* program = shaders.Get(skybox.Shader());
    if (!program) return;
    program->Use();
    SetPassUniforms(*program, pass);
    SetMaterial(*program, skybox);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
}

// Gathers what is in view, sets the blended meshes aside in the pass, and draws the rest grouped
// by state.
void Renderer::DrawRenderers(Pass& pass) {
    std::vector<DrawItem> items;
    for (const engine::MeshRenderer* renderer : engine::GetRenderRegistry().renderers) {
        if (!renderer->GetMesh() || !Intersects(pass.frustum, renderer->WorldBounds())) continue;
        const engine::Material* material = renderer->GetMaterial().Get();
        if (!material) material = plainMaterial.get();
        ShaderProgram* program = shaders.Get(material->Shader(), pass.shadows);
        if (!program) continue;
        const GpuMesh& mesh = renderer->IsBlended() ? meshes.GetBlended(*renderer) : meshes.Get(*renderer->GetMesh());
        (material->IsBlended() ? pass.blended : items).push_back({program, material, &mesh, renderer});
    }
    // Fewer changes of program, material and vertices.
    std::ranges::sort(items, [](const DrawItem& a, const DrawItem& b) {
        // Comparing addresses is enough to bring equal ones together. The order of the groups has
        // no meaning, as the depth test settles what is in front.
        return std::tie(a.program, a.material, a.mesh) < std::tie(b.program, b.material, b.mesh);
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE1);
    // Unit 1 is where SetPassUniforms points u_ShadowMap.
    glBindTexture(GL_TEXTURE_2D, pass.shadows > 0 ? shadowMap.Texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    const DrawItem* previous = nullptr;
    for (const DrawItem& item : items) {
        if (!previous || item.program != previous->program) {
            item.program->Use();
            SetPassUniforms(*item.program, pass);
        }
        // Material values live in the program, so a change of program needs them again even when
        // the material stays the same.
        if (!previous || item.program != previous->program || item.material != previous->material) {
            SetMaterial(*item.program, *item.material);
        }
        if (!previous || item.mesh != previous->mesh) glBindVertexArray(item.mesh->vertexArray);
        SetModel(*item.program, *item.renderer);
        glDrawArrays(GL_TRIANGLES, 0, item.mesh->vertexCount);
        ++stats.drawCalls;
        stats.triangles += item.mesh->vertexCount / 3;
        previous = &item;
    }
    glBindVertexArray(0);
}

void Renderer::DrawBlended(Pass& pass) {
    // The third row of the view matrix is the camera's viewing direction in world space, since the
    // view is left-handed.
    const Vec3 forward = glm::normalize(Vec3(glm::row(pass.view, 2)));
    const std::span<const ParticleBatch> batches = particles.Upload(forward, *particleMaterial);
    std::vector<BlendedItem> items;
    items.reserve(pass.blended.size() + batches.size());
    // The items point into this list, which must not grow from here on.
    for (const DrawItem& mesh : pass.blended) {
        items.push_back({glm::distance(mesh.renderer->WorldBounds().center, pass.cameraPosition), &mesh, nullptr});
    }
    for (const ParticleBatch& batch : batches) {
        items.push_back({glm::distance(batch.center, pass.cameraPosition), nullptr, &batch});
    }
    if (items.empty()) return;
    // Each layer mixes with what is already behind it, so one at 10 metres goes before one at 4.
    // Distance is taken to the centre, so items that overlap are still ordered as wholes. Meshes
    // come before particles at equal distance.
    std::ranges::stable_sort(items, [](const BlendedItem& a, const BlendedItem& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Opaque surfaces still hide these items, but the items do not hide one another through the
    // depth buffer.
    glDepthMask(GL_FALSE);
    for (const BlendedItem& item : items) {
        if (item.mesh) DrawBlendedMesh(item, pass);
        if (item.particles) DrawParticles(*item.particles, pass);
    }
    // Needed for the next camera, which writes and clears depth again.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::DrawBlendedMesh(const BlendedItem& item, const Pass& pass) {
    const DrawItem& mesh = *item.mesh;
    mesh.program->Use();
    SetPassUniforms(*mesh.program, pass);
    SetMaterial(*mesh.program, *mesh.material);
    SetModel(*mesh.program, *mesh.renderer);
    SetBlending(mesh.material->Blend());
    // A batch of particles drawn just before may have turned culling off.
    glEnable(GL_CULL_FACE);
    glBindVertexArray(mesh.mesh->vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, mesh.mesh->vertexCount);
    ++stats.drawCalls;
    stats.triangles += mesh.mesh->vertexCount / 3;
}

void Renderer::DrawParticles(const ParticleBatch& batch, const Pass& pass) {
    ShaderProgram* program = shaders.Get(batch.material->Shader());
    if (!program) return;
    program->Use();
    SetPassUniforms(*program, pass);
    SetMaterial(*program, *batch.material);
    // SetMaterial sends just the floats that the material lists. Asking by name writes this one
    // for each batch, so a value from the previous batch cannot linger.
    Set(*program, "_Hardness", batch.material->GetFloat("_Hardness"));
    const Mat4 toWorld = glm::inverse(pass.view);
    // The first two columns of the inverse view are the camera's right and up axes in the world,
    // which let the shader turn particles towards it.
    Set(*program, "u_CameraRight", glm::normalize(Vec3(toWorld[0])));
    Set(*program, "u_CameraUp", glm::normalize(Vec3(toWorld[1])));
    SetBlending(batch.material->Blend());
    glDisable(GL_CULL_FACE);
    particles.Draw(batch);
    ++stats.drawCalls;
    // Two triangles to a particle: 100 particles count as 200.
    stats.triangles += batch.count * 2;
}

engine::Color Image::At(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < size.x && y < size.y);
    // The rows are stored from the top, so y is turned over: in a picture 4 high, y = 0 reads row
    // 3. The cast comes first so that the product is not worked out as an int.
    const uint8_t* pixel = pixels.data() + (static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4;
    return engine::Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Image Renderer::DrawImage(Vec2i size) {
    RenderTarget capture;
    capture.Prepare(size, 0);
    GLint framebuffer = 0;
    capture.Bind();
    // RenderTarget does not give out its frame buffer's name, so it is read back from the binding
    // that Bind has just made.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    DrawFrame(size, static_cast<unsigned>(framebuffer));
    // DrawFrame binds several frame buffers on its way, and glReadPixels reads from the one bound
    // now.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(framebuffer));

    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; a picture starts at the top.
    Image image{size, std::vector<uint8_t>(pixels.size())};
    const size_t row = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        // With 3 rows, row 0 of the picture comes from row 2 of what was read, and row 2 from row
        // 0.
        std::copy_n(pixels.data() + (size.y - 1 - y) * row, row, image.pixels.data() + y * row);
    }
    return image;
}

void Renderer::SaveScreenshot(const std::filesystem::path& file, Vec2i size) {
    Image image = DrawImage(size);
    // The surface borrows the pixels without copying them, so the image has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), size.x, size.y, 32, size.x * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (!surface) throw GraphicsError(std::string("cannot hold the screenshot: ") + SDL_GetError());
    const int saved = IMG_SavePNG(surface, file.c_str());
    // Freed before the result is checked, so that the throw below does not leak the surface. The
    // pixels still belong to the image.
    SDL_FreeSurface(surface);
    if (saved != 0) throw GraphicsError("cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace desktop
