#include "helpers/behaviours/billboard.h"

#include "engine/prelude.h"

CONTENT_TYPE(Billboard);

void Billboard::OnStart() {
    mainCamera = engine::Camera::Main();
}

void Billboard::OnLateUpdate() {
    // Without a main camera at its start there is nothing to face.
    if (mainCamera) GetTransform().SetRotation(mainCamera->GetTransform().Rotation());
}
