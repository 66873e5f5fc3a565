#include "helpers/behaviours/object_rotate_control.h"

#include "engine/prelude.h"

CONTENT_TYPE(ObjectRotateControl);

void ObjectRotateControl::Fields(engine::FieldList& fields) {
    fields.Optional("_isLoop", _isLoop);
    fields.Optional("_rotateEaseType", _rotateEaseType);
    fields.Optional("_rotateValue", _rotateValue);
    fields.Optional("_rotateSpeed", _rotateSpeed);
}

void ObjectRotateControl::OnCreate() {
    // The turn adds to whatever else turns the object, and the sequence lasts as long as this component.
    _rotateSequence = engine::Tween::Sequence(*this);
    _rotateSequence.Append(
        engine::Tween::BlendableLocalRotateBy(GetTransform(), _rotateValue, _rotateSpeed).SetEase(_rotateEaseType));
    if (_isLoop) _rotateSequence.SetLoops(engine::EndlessLoops);
}
