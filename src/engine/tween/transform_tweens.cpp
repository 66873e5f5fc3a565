/*
 * Builds the transform tweens out of pairs of getters and setters, which Tween::To wraps in a
 * value animator. The type of the end value decides how it is interpolated: positions, scales and
 * Euler angles go as vectors, other rotations as quaternions. Heights go through a pair that
 * touches y alone.
 */
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

template <class T>
Tween Property(Transform& transform, T (Transform::*getter)() const, void (Transform::*setter)(T), T end,
               float duration) {
    // The accessors keep this pointer for as long as the tween runs. The transform is also passed
    // as the target, whose lifetime the runner checks before it advances the tween.
    Transform* target = &transform;
    return Tween::To<T>([target, getter] { return (target->*getter)(); },
                        [target, setter](T value) { (target->*setter)(value); }, end, duration, transform);
}

/// The y of a position, with the other two left as they are at each step.
Tween HeightProperty(Transform& transform, Vec3 (Transform::*getter)() const, void (Transform::*setter)(Vec3), float to,
                     float duration) {
    Transform* target = &transform;
    const auto setHeight = [target, getter, setter](float y) {
        // Reads the position afresh at each step, so that another tween can move x and z
        // meanwhile.
        Vec3 position = (target->*getter)();
        position.y = y;
        (target->*setter)(position);
    };
    return Tween::To([target, getter] { return (target->*getter)().y; }, setHeight, to, duration, transform);
}

}  // namespace

Tween Tween::Move(Transform& transform, Vec3 to, float duration) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tween::LocalMove(Transform& transform, Vec3 to, float duration) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tween::MoveY(Transform& transform, float to, float duration) {
    return HeightProperty(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tween::LocalMoveY(Transform& transform, float to, float duration) {
    return HeightProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tween::Rotate(Transform& transform, Vec3 degrees, float duration, RotateMode mode) {
    // A quaternion holds no count of turns: 360 degrees about z would end where 0 does. Beyond360
    // therefore goes through the Euler angles below, where the difference of 360 remains.
    if (mode == RotateMode::Shortest) return Rotate(transform, FromEuler(degrees), duration);
    return Property(transform, &Transform::EulerAngles, &Transform::SetEulerAngles, degrees, duration);
}

Tween Tween::Rotate(Transform& transform, Quat to, float duration) {
    return Property(transform, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween Tween::LocalRotate(Transform& transform, Vec3 degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return Property(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, duration);
    }
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, FromEuler(degrees), duration);
}

Tween Tween::LookAt(Transform& transform, Vec3 point, float duration) {
    // NoRotation only stands in for the end, and makes this a quaternion tween.
    Tween tween = Rotate(transform, NoRotation, duration);
    Transform* target = &transform;
    // The direction is taken from where the transform is when the tween begins, so a delay or an
    // earlier move counts. The animator can be reached here because the new tween has neither
    // begun nor joined a sequence.
    tween.AnimatorOf<Quat>()->SetEndAtBegin([target, point] { return LookRotation(point - target->Position()); });
    return tween;
}

Tween Tween::Scale(Transform& transform, Vec3 to, float duration) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Tween::Scale(Transform& transform, float uniform, float duration) {
    // The animator works on a Vec3 here too, which is why From tries a single number as a Vec3
    // when no float animator is found.
    return Scale(transform, Vec3(uniform), duration);
}

}  // namespace engine
