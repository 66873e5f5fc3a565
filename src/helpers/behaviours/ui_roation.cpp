/*
 * Runs an endless turning tween between enable and disable.
 */
#include "helpers/behaviours/ui_roation.h"

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

CONTENT_TYPE(UIRoation);

void UIRoation::Fields(engine::FieldList& fields) {
    fields.Optional("rotationSpeed", rotationSpeed);
}

void UIRoation::OnEnable() {
    engine::Transform& transform = GetTransform();
    // At 30 degrees and a speed of 90 the first loop ends at 120, the next at 210.
    const engine::Vec3 end = transform.LocalEulerAngles() + engine::Vec3(0, 0, rotationSpeed);
    // One second a loop, each going on from where the last ended.
    engine::Tween::LocalRotate(transform, end, 1, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::EndlessLoops, engine::LoopType::Incremental);
}

void UIRoation::OnDisable() {
    // Without this the endless tween would outlive the disable, and the next enable would add
    // another.
    engine::Tweens::Kill(GetTransform());
}
