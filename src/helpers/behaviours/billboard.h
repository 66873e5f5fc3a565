#pragma once

#include "engine/render/camera.h"

/// Turns its object as the main camera is turned, after each frame's updates, so that it faces the view.
class Billboard final : public engine::Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Camera> mainCamera;
};
