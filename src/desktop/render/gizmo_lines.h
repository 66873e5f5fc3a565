#pragma once

#include <span>

#include "engine/render/gizmos.h"

namespace desktop {

class ShaderLibrary;

/// Draws the gizmos' lines over the scene, in front of everything, with one upload and one call.
class GizmoLines {
public:
    GizmoLines();
    ~GizmoLines();
    GizmoLines(const GizmoLines&) = delete;
    GizmoLines& operator=(const GizmoLines&) = delete;

    void Draw(ShaderLibrary& shaders, std::span<const engine::GizmoLine> lines, const engine::Mat4& viewProjection);

private:
    unsigned vertexArray = 0;
    unsigned buffer = 0;
};

}  // namespace desktop
