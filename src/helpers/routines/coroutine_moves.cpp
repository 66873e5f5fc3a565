/*
 * Moves, scales and turns a transform over time by running an interpolation body on a host
 * component. Front ends without a transform pass the host's own to the form that takes one, and
 * offset forms first turn the offset into an absolute target. The last form builds the body and
 * wraps it in a started handle or a chain link. Three body builders do the work: each reads the
 * start value when called and returns a routine whose step writes a masked value to the transform.
 * Start and target are thus fixed at the call, even if the routine runs later.
 */
#include "helpers/routines/coroutine_moves.h"

#include "helpers/routines/coroutine_template.h"

namespace Varnel::Helpers {
namespace {

using engine::Transform;
using engine::Vec3;
using Axis = CoroutineOptions::Axis;
using Space = CoroutineOptions::Space;

/// `value` with the parts that the mask selects taken from `step`; all of `value` for a mask outside the list.
Vec3 Masked(Vec3 value, Vec3 step, Axis axis) {
    // With `value` (1, 2, 3) and `step` (7, 8, 9), XZ gives (7, 2, 9) and Y gives (1, 8, 3).
    switch (axis) {
        case Axis::X: return {step.x, value.y, value.z};
        case Axis::Y: return {value.x, step.y, value.z};
        case Axis::Z: return {value.x, value.y, step.z};
        case Axis::XY: return {step.x, step.y, value.z};
        case Axis::XZ: return {step.x, value.y, step.z};
        case Axis::YZ: return {value.x, step.y, step.z};
        case Axis::ALL: return step;
    }
    // Keeps the result defined for a number cast to the enum that matches no case.
    return value;
}

// Whatever is not Local counts as world. The step in `MoveTo` makes the same test when it writes,
// since reading and writing have to use the same space.
Vec3 PositionIn(const Transform& transform, Space space) {
    return space == Space::Local ? transform.LocalPosition() : transform.Position();
}

// The body builder and the offset forms both read angles here, so an offset is added to the same
// numbers that the turn starts from.
Vec3 AnglesIn(const Transform& transform, Space space) {
    return space == Space::Local ? transform.LocalEulerAngles() : transform.EulerAngles();
}

// Leaves out the `start` argument of `Create`, whose default starts the body before the handle is
// returned.
template <class Body>
std::shared_ptr<CoroutineItem> Started(engine::Component& host, Body body) {
    return CoroutineItem::Create(host, std::move(body));
}

// Only a link made with `chainHead` true starts here; in any other link the body waits until the
// link before it has ended.
template <class Body>
std::shared_ptr<CoroutineChainItem> Chained(engine::Component& host, bool chainHead, Body body) {
    return CoroutineChainItem::Create(host, std::move(body), chainHead);
}

}  // namespace

// The start is read during this call, not when the routine first runs, so a chain link that starts
// later still begins from the position the transform had here.
engine::Routine CoroutineMoves::MoveTo(engine::Ref<Transform> transform, Vec3 target, float time, Axis axis,
                                       Space space, engine::Action onEnd, SettingsPtr settings) {
    const Vec3 from = PositionIn(*transform, space);
    auto step = [transform, axis, space](Vec3 value) {
        // Axes outside the mask are read afresh at each step, so other code can drive them at the
        // same time. With axis X, a move from (0, 5, 0) to (10, 0, 0) has the value (5, 2.5, 0) at
        // factor 0.5; if y is still 5 on the transform, (5, 5, 0) is written.
        const Vec3 moved = Masked(PositionIn(*transform, space), value, axis);
        if (space == Space::Local) {
            transform->SetLocalPosition(moved);
        } else {
            transform->SetPosition(moved);
        }
    };
    return CoroutineTemplate::Base(time, from, target, std::move(step), std::move(onEnd), std::move(settings));
}

engine::Routine CoroutineMoves::ScaleTo(engine::Ref<Transform> transform, Vec3 target, float time, Axis axis,
                                        engine::Action onEnd, SettingsPtr settings) {
    // Works on the local scale, hence no space parameter, and rereads the unselected axes at each
    // step as a move does.
    auto step = [transform, axis](Vec3 value) {
        transform->SetLocalScale(Masked(transform->LocalScale(), value, axis));
    };
    return CoroutineTemplate::Base(time, transform->LocalScale(), target, std::move(step), std::move(onEnd),
                                   std::move(settings));
}

// Takes the angles to end at, unlike the front ends named `Rotate`, which take an offset. Angles
// are interpolated as plain numbers and not the short way round: a turn from 350 to 10 passes 180
// at factor 0.5.
engine::Routine CoroutineMoves::Rotate(engine::Ref<Transform> transform, Vec3 target, float time, Axis axis,
                                       Space space, engine::Action onEnd, SettingsPtr settings) {
    const Vec3 start = AnglesIn(*transform, space);
    auto step = [transform, start, axis, space](Vec3 value) {
        // Unselected axes come from the angles at the start, not from the transform as in a move,
        // so the result does not depend on how angles read back after a write. The turn therefore
        // holds those axes for its whole length, and two turns running on one transform overwrite
        // each other even with different masks.
        const Vec3 angles = Masked(start, value, axis);
        if (space == Space::Local) {
            transform->SetLocalEulerAngles(angles);
        } else {
            transform->SetEulerAngles(angles);
        }
    };
    return CoroutineTemplate::Base(time, start, target, std::move(step), std::move(onEnd), std::move(settings));
}

// To a point.

CoroutineMoves::Item CoroutineMoves::MoveTo(engine::Component& host, Vec3 target, float time, Axis axis, Space space,
                                            engine::Action onEnd, SettingsPtr settings) {
    // The host plays both parts here: it runs the routine and its object is the one that moves.
    return MoveTo(host, host.GetTransform(), target, time, axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::Item CoroutineMoves::MoveTo(engine::Component& host, Transform& transform, Vec3 target, float time,
                                            Axis axis, Space space, engine::Action onEnd, SettingsPtr settings) {
    // A reference as the first argument picks the overload that only builds the body, not another
    // front end.
    return Started(host, MoveTo(engine::Ref<Transform>(transform), target, time, axis, space, std::move(onEnd),
                                std::move(settings)));
}

CoroutineMoves::ChainItem CoroutineMoves::MoveTo(engine::Component& host, bool chainHead, Vec3 target, float time,
                                                 Axis axis, Space space, engine::Action onEnd, SettingsPtr settings) {
    return MoveTo(host, chainHead, host.GetTransform(), target, time, axis, space, std::move(onEnd),
                  std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::MoveTo(engine::Component& host, bool chainHead, Transform& transform,
                                                 Vec3 target, float time, Axis axis, Space space, engine::Action onEnd,
                                                 SettingsPtr settings) {
    // The body is built before the link, so its start position is read now even when `chainHead`
    // is false.
    return Chained(
        host, chainHead,
        MoveTo(engine::Ref<Transform>(transform), target, time, axis, space, std::move(onEnd), std::move(settings)));
}

// By an offset.

CoroutineMoves::Item CoroutineMoves::MoveTo(engine::Component& host, float time, float x, float y, float z, Axis axis,
                                            Space space, engine::Action onEnd, SettingsPtr settings) {
    return MoveTo(host, time, host.GetTransform(), x, y, z, axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::Item CoroutineMoves::MoveTo(engine::Component& host, float time, Transform& transform, float x, float y,
                                            float z, Axis axis, Space space, engine::Action onEnd,
                                            SettingsPtr settings) {
    // From (1, 2, 3), the offset (0, 4, 0) gives the target (1, 6, 3). An offset on an axis
    // outside the mask has no effect, because the mask drops it at each step.
    const Vec3 target = PositionIn(transform, space) + Vec3(x, y, z);
    return MoveTo(host, transform, target, time, axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::MoveTo(engine::Component& host, bool chainHead, float time, float x, float y,
                                                 float z, Axis axis, Space space, engine::Action onEnd,
                                                 SettingsPtr settings) {
    return MoveTo(host, chainHead, time, host.GetTransform(), x, y, z, axis, space, std::move(onEnd),
                  std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::MoveTo(engine::Component& host, bool chainHead, float time,
                                                 Transform& transform, float x, float y, float z, Axis axis,
                                                 Space space, engine::Action onEnd, SettingsPtr settings) {
    // Worked out when the link is made: the offset of a later link counts from the position at
    // this call, not from where the links before it end.
    const Vec3 target = PositionIn(transform, space) + Vec3(x, y, z);
    return MoveTo(host, chainHead, transform, target, time, axis, space, std::move(onEnd), std::move(settings));
}

// Scales.

CoroutineMoves::Item CoroutineMoves::ScaleTo(engine::Component& host, Vec3 target, float time, Axis axis,
                                             engine::Action onEnd, SettingsPtr settings) {
    return ScaleTo(host, host.GetTransform(), target, time, axis, std::move(onEnd), std::move(settings));
}

CoroutineMoves::Item CoroutineMoves::ScaleTo(engine::Component& host, Transform& transform, Vec3 target, float time,
                                             Axis axis, engine::Action onEnd, SettingsPtr settings) {
    // `target` is the scale to end at, not a factor on the current one: from 2 to 3 ends at 3, not
    // at 6.
    return Started(
        host, ScaleTo(engine::Ref<Transform>(transform), target, time, axis, std::move(onEnd), std::move(settings)));
}

CoroutineMoves::ChainItem CoroutineMoves::ScaleTo(engine::Component& host, bool chainHead, Vec3 target, float time,
                                                  Axis axis, engine::Action onEnd, SettingsPtr settings) {
    return ScaleTo(host, chainHead, host.GetTransform(), target, time, axis, std::move(onEnd), std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::ScaleTo(engine::Component& host, bool chainHead, Transform& transform,
                                                  Vec3 target, float time, Axis axis, engine::Action onEnd,
                                                  SettingsPtr settings) {
    // The link scales from the size read here, whenever it starts.
    return Chained(
        host, chainHead,
        ScaleTo(engine::Ref<Transform>(transform), target, time, axis, std::move(onEnd), std::move(settings)));
}

// Turns to angles.

CoroutineMoves::Item CoroutineMoves::RotateTo(engine::Component& host, float time, Vec3 target, Axis axis, Space space,
                                              engine::Action onEnd, SettingsPtr settings) {
    return RotateTo(host, time, host.GetTransform(), target, axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::Item CoroutineMoves::RotateTo(engine::Component& host, float time, Transform& transform, Vec3 target,
                                              Axis axis, Space space, engine::Action onEnd, SettingsPtr settings) {
    // `target` reaches the body builder unchanged, so these are final angles despite the name
    // `Rotate`.
    return Started(host, Rotate(engine::Ref<Transform>(transform), target, time, axis, space, std::move(onEnd),
                                std::move(settings)));
}

CoroutineMoves::ChainItem CoroutineMoves::RotateTo(engine::Component& host, bool chainHead, float time, Vec3 target,
                                                   Axis axis, Space space, engine::Action onEnd, SettingsPtr settings) {
    return RotateTo(host, chainHead, time, host.GetTransform(), target, axis, space, std::move(onEnd),
                    std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::RotateTo(engine::Component& host, bool chainHead, float time,
                                                   Transform& transform, Vec3 target, Axis axis, Space space,
                                                   engine::Action onEnd, SettingsPtr settings) {
    // A link behind another turn keeps the angles read here, both as its start and for the axes
    // outside its mask.
    return Chained(
        host, chainHead,
        Rotate(engine::Ref<Transform>(transform), target, time, axis, space, std::move(onEnd), std::move(settings)));
}

// Turns by an offset.

CoroutineMoves::Item CoroutineMoves::Rotate(engine::Component& host, float time, Vec3 value, Axis axis, Space space,
                                            engine::Action onEnd, SettingsPtr settings) {
    return Rotate(host, time, host.GetTransform(), value, axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::Item CoroutineMoves::Rotate(engine::Component& host, float time, float x, float y, float z, Axis axis,
                                            Space space, engine::Action onEnd, SettingsPtr settings) {
    return Rotate(host, time, host.GetTransform(), Vec3(x, y, z), axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::Item CoroutineMoves::Rotate(engine::Component& host, float time, Transform& transform, Vec3 value,
                                            Axis axis, Space space, engine::Action onEnd, SettingsPtr settings) {
    // The sum is not wrapped: 350 plus 20 gives 370, and as the turn also starts from 350 it goes
    // 20 forward instead of 340 back to 10.
    const Vec3 target = AnglesIn(transform, space) + value;
    return RotateTo(host, time, transform, target, axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::Item CoroutineMoves::Rotate(engine::Component& host, float time, Transform& transform, float x, float y,
                                            float z, Axis axis, Space space, engine::Action onEnd,
                                            SettingsPtr settings) {
    // A component of zero makes target and start equal on that axis, so the axis is held at its
    // start angle and not left free, whatever the mask.
    return Rotate(host, time, transform, Vec3(x, y, z), axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::Rotate(engine::Component& host, bool chainHead, float time, Vec3 value,
                                                 Axis axis, Space space, engine::Action onEnd, SettingsPtr settings) {
    return Rotate(host, chainHead, time, host.GetTransform(), value, axis, space, std::move(onEnd),
                  std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::Rotate(engine::Component& host, bool chainHead, float time, float x, float y,
                                                 float z, Axis axis, Space space, engine::Action onEnd,
                                                 SettingsPtr settings) {
    return Rotate(host, chainHead, time, host.GetTransform(), Vec3(x, y, z), axis, space, std::move(onEnd),
                  std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::Rotate(engine::Component& host, bool chainHead, float time,
                                                 Transform& transform, Vec3 value, Axis axis, Space space,
                                                 engine::Action onEnd, SettingsPtr settings) {
    // The sum and the start that `RotateTo` reads both belong to the moment the link is made, so
    // the link turns by `value` from those angles however late it starts.
    const Vec3 target = AnglesIn(transform, space) + value;
    return RotateTo(host, chainHead, time, transform, target, axis, space, std::move(onEnd), std::move(settings));
}

CoroutineMoves::ChainItem CoroutineMoves::Rotate(engine::Component& host, bool chainHead, float time,
                                                 Transform& transform, float x, float y, float z, Axis axis,
                                                 Space space, engine::Action onEnd, SettingsPtr settings) {
    // Three numbers and a vector share one path from here, so the offset is added in one place for
    // both chain forms.
    return Rotate(host, chainHead, time, transform, Vec3(x, y, z), axis, space, std::move(onEnd), std::move(settings));
}

}  // namespace Varnel::Helpers
