#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/value_animator.h"

// Tweens change a value over time: a number, a vector, a colour, a rotation, or a transform's pose through the
// factories below. They advance once a frame after the routines, on scaled game time unless set to real time, and
// also on inactive objects. Each has a target, and ends without completing when that target dies.
//
//     Tween::Move(transform, point, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//     Tween::Value(0.f, 1.f, 0.3f, [this](float alpha) { SetAlpha(alpha); }, *this);
//     Tween sequence = Tween::Sequence(*this);
//     sequence.Append(Tween::Scale(transform, 1.2f, 1)).Join(Tween::Move(transform, point, 1)).AppendInterval(0.5f);
//
// The start value is read when the tween begins, after its delay, unless it was given: `From` and `Value` apply it at
// once. The default ease is out-quad (a sequence's is linear), and loops restart by default. A handle is a small value;
// once its tween has completed or been killed it is inert, and `co_await` on it in a routine waits for that. `Tweens`
// acts on many.
//
// A tween of another module's property takes a getter and a setter, with the component as its target:
//
//     Tween::To([&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, to, 0.3f, group);

namespace engine {

class Transform;
struct TweenRecord;

/// How a rotation tween gets from its start to its end.
enum class RotateMode {
    Shortest,   ///< The smallest turn that ends at the given rotation.
    Beyond360,  ///< Each Euler angle changes by its full difference, so that -360 about z is a whole turn.
};

/// How a path runs through its way-points.
enum class PathType { Linear, CatmullRom };

class Tween {
public:
    // The value's type comes from the ends alone, so that any lambda will do.
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(T)>>;

    /// An inert handle.
    Tween() = default;

    // Values, handed to a setter. The start applies at once; the tween ends with `owner`.
    template <class T>
    static Tween Value(T from, T to, float duration, Setter<T> setter, Lifetime owner, Place place = Place::current());
    /// Any property, read when the tween begins. This is the base for tweens of other modules' components.
    template <class T>
    static Tween To(Getter<T> getter, Setter<T> setter, T end, float duration, Lifetime target,
                    Place place = Place::current());

    // A transform's pose; the transform is the target.
    static Tween Move(Transform& transform, Vec3 to, float duration);
    static Tween LocalMove(Transform& transform, Vec3 to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    static Tween Rotate(Transform& transform, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Transform& transform, Quat to, float duration);
    static Tween LocalRotate(Transform& transform, Vec3 degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    /// Turns +z toward a point, the short way; the turn is worked out when the tween begins.
    static Tween LookAt(Transform& transform, Vec3 point, float duration);
    /// Turns the local rotation by so many degrees, beyond 360 too. Several of these on one transform add up, and
    /// they leave room for any other change of the rotation.
    static Tween BlendableLocalRotateBy(Transform& transform, Vec3 degrees, float duration);
    static Tween Scale(Transform& transform, Vec3 to, float duration);
    static Tween Scale(Transform& transform, float uniform, float duration);

    /// Kicks the local scale or position by `punch` and springs back to where it began in shrinking swings:
    /// `vibrato` swings a second, and `elasticity` (0..1) is how far the swings back go past the start, as a share
    /// of the swings out.
    static Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// Shakes the local scale or position by up to `strength` on each axis, `vibrato` times a second, each shake
    /// turned from the opposite of the last by up to `randomness` degrees, and settles where it began.
    static Tween ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    /// Moves at an even speed from the current position through the way-points, in world space. `resolution` is the
    /// number of pieces each curved segment is measured in. `SetLookAhead` also turns it to face along the path.
    static Tween Path(Transform& transform, std::span<const Vec3> wayPoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);

    /// An empty sequence, to fill with `Append` and the like before the next frame. It ends with `owner`. Its own
    /// ease is linear unless set.
    static Tween Sequence(Lifetime owner, Place place = Place::current());
    /// Calls back after so many seconds, unless `owner` has died by then.
    static Tween DelayedCall(float delay, Action callback, Lifetime owner, Place place = Place::current());
    /// A tween that drives an animator of one's own.
    static Tween Create(Lifetime target, float duration, std::unique_ptr<TweenAnimator> animator,
                        Place place = Place::current());

    // Settings, before the tween begins or joins a sequence; later, and on an inert handle, they do nothing. The time
    // base, the pause flag and the callbacks can change at any time.
    Tween& SetEase(Ease ease);
    /// The curve maps the progress 0..1 to the eased progress.
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    /// `EndlessLoops` loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The end is an offset from the start.
    Tween& SetRelative(bool relative = true);
    /// Runs on real time, which neither the time scale nor the cap on a frame's length changes.
    Tween& SetRealTime(bool realTime = true);
    /// `Tweens::PauseAll` and `Tweens::ResumeAll` pass it by.
    Tween& SetIgnorePauseAll(bool ignore = true);
    /// For a path: faces the point that far ahead, as a share of the path (0..1).
    Tween& SetLookAhead(float share);
    /// Gives the start value, which applies at once. A uniform scale can be given as one number.
    template <class T>
    Tween& From(T start);

    Tween& OnStart(Action callback, Place place = Place::current());
    /// After each change of the value.
    Tween& OnUpdate(Action callback, Place place = Place::current());
    /// When it reaches its end, not when it is killed.
    Tween& OnComplete(Action callback, Place place = Place::current());

    // A sequence's timeline. A child is driven by the sequence alone, with the sequence's ease over it.
    /// At the end of the sequence.
    Tween& Append(Tween child);
    /// With the child that was added last.
    Tween& Join(Tween child);
    /// At so many seconds into the sequence.
    Tween& Insert(float at, Tween child);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Action callback, Place place = Place::current());
    Tween& InsertCallback(float at, Action callback, Place place = Place::current());

    void Pause() const;
    void Resume() const;
    /// Ends it; with `complete`, first jumps to its end as `Complete` does.
    void Kill(bool complete = false) const;
    /// Jumps to its end and calls `OnComplete`; an endless one ends at the end of its current loop.
    void Complete() const;

    /// Until it completes or is killed, paused or not.
    bool IsActive() const { return record.Get() != nullptr; }
    bool IsPlaying() const;
    bool IsDone() const { return !IsActive(); }

    /// Ends when the tween does, to tie other things to it.
    Lifetime GetLifetime() const { return record.GetLifetime(); }

private:
    explicit Tween(TweenRecord& record);
    /// The record of a tween that has not begun, or none for an inert handle or one that a sequence holds.
    TweenRecord* Unbegun() const;
    TweenRecord* SequenceRecord() const;
    template <class T>
    ValueAnimator<T>* AnimatorOf() const;
    TweenAnimator* Animator() const;

    Ref<TweenRecord> record;
};

template <class T>
Tween Tween::Value(T from, T to, float duration, Setter<T> setter, Lifetime owner, Place place) {
    auto animator = std::make_unique<ValueAnimator<T>>(nullptr, std::move(setter), to);
    animator->GiveStart(from);
    return Create(owner, duration, std::move(animator), place);
}

template <class T>
Tween Tween::To(Getter<T> getter, Setter<T> setter, T end, float duration, Lifetime target, Place place) {
    return Create(target, duration, std::make_unique<ValueAnimator<T>>(std::move(getter), std::move(setter), end),
                  place);
}

template <class T>
ValueAnimator<T>* Tween::AnimatorOf() const {
    return dynamic_cast<ValueAnimator<T>*>(Animator());
}

template <class T>
Tween& Tween::From(T start) {
    if (ValueAnimator<T>* animator = AnimatorOf<T>()) {
        animator->GiveStart(start);
    } else if constexpr (std::is_same_v<T, float>) {
        From(Vec3(start));
    } else {
        assert(!Unbegun() && "From takes a value of the tween's own type, before the tween begins");
    }
    return *this;
}

}  // namespace engine
