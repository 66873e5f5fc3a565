#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Turns its object by a set angle once, or over and over, from when the object is first active.
class ObjectRotateControl final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnCreate() override;

    bool _isLoop = false;
    // The simple rotation's settings.
    engine::Ease _rotateEaseType = engine::Ease::Linear;
    engine::Vec3 _rotateValue{0};  ///< Degrees about each local axis, beyond 360 too.
    float _rotateSpeed = 0;        ///< Seconds that one turn by `_rotateValue` takes.
    engine::Tween _rotateSequence;
};
