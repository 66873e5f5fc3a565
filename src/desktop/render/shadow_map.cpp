/*
 * Keeps a square depth texture with its framebuffer, and works out the matrix that fits the sun's
 * view around the camera's. Prepare must come before Begin, since it makes the objects Begin binds
 * and sets the size of the viewport. SunViewProjection needs the same resolution as the map, or
 * its snapping would not match the map's texels. The inverse matrix passed in decides how much of
 * the view is covered.
 */
#include "desktop/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/render/gl.h"
#include "desktop/render/graphics_error.h"

namespace desktop {
namespace {

/// How far behind the view the sun still finds things that cast shadows into it, in metres.
constexpr float CasterReach = 150;

}  // namespace

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

void ShadowMap::Prepare(int newResolution, bool newSoft) {
    // Resolution starts at 0, so the first call with a real size makes the objects. GL ignores the
    // deletion of name 0.
    if (newResolution != resolution) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        resolution = newResolution;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Sampling returns the result of comparing a reference depth with the stored one, not the
        // depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        const GLenum none = GL_NONE;
        // There is no colour attachment, so colour output is turned off.
        glDrawBuffers(1, &none);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw GraphicsError("the shadow map cannot be made");
        }
        // A new texture has no filter set yet; making `soft` differ from the request forces the
        // block below to run.
        soft = !newSoft;
    }
    if (newSoft != soft) {
        soft = newSoft;
        glBindTexture(GL_TEXTURE_2D, texture);
        const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

void ShadowMap::Begin() const {
    // The framebuffer and viewport stay set, so the next pass has to set its own.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, resolution, resolution);
    glClear(GL_DEPTH_BUFFER_BIT);
}

engine::Mat4 SunViewProjection(const engine::Mat4& cameraInverseViewProjection, engine::Vec3 sunDirection,
                               int resolution) {
    using engine::Vec3, engine::Vec4;
    Vec3 corners[8];
    Vec3 centre(0);
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` pick the signs: 5 gives (1, -1, 1). The division by w below undoes the
        // perspective.
        const Vec4 point = cameraInverseViewProjection * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
        corners[i] = Vec3(point) / point.w;
        centre += corners[i] / 8.f;
    }
    // A sphere around the view keeps the same size however the camera turns.
    float radius = 0;
    for (const Vec3& corner : corners) radius = std::max(radius, glm::distance(corner, centre));
    // Rounding up hides tiny changes in the computed radius, which would change the texel size and
    // make shadows shimmer.
    radius = std::ceil(radius);

    // `lookAt` breaks down when up is parallel to the direction, so a nearly vertical sun uses
    // another axis.
    const Vec3 up = std::abs(sunDirection.y) > 0.99f ? engine::Forward : engine::Up;
    // Looking from the world's origin keeps the texel grid still while the camera moves.
    engine::Mat4 view = glm::lookAtLH(Vec3(0), sunDirection, up);
    Vec3 middle = Vec3(view * Vec4(centre, 1));
    // With radius 64 and resolution 1024 a texel is 0.125, and a middle.x of 10.3 snaps to 10.25.
    const float texel = 2 * radius / static_cast<float>(resolution);
    middle.x = std::floor(middle.x / texel) * texel;
    middle.y = std::floor(middle.y / texel) * texel;
    const engine::Mat4 projection =
        glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                        middle.z - radius - CasterReach, middle.z + radius);
    return projection * view;
}

}  // namespace desktop
