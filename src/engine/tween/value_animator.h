#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween_animator.h"

namespace engine {

// How each kind of value is blended, offset and compared. Blends are not clamped, so that back and elastic eases
// overshoot.

template <class T>
T Blend(T from, T to, float eased) {
    return Lerp(from, to, eased);
}
inline int Blend(int from, int to, float eased) {
    return RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), eased));
}
/// Slerp the short way round.
inline Quat Blend(Quat from, Quat to, float eased) {
    return glm::slerp(from, to, eased);
}

template <class T>
T Offset(T value, T by) {
    return value + by;
}
inline Quat Offset(Quat value, Quat by) {
    return by * value;
}

/// The change from one loop to the next of an incremental tween; none for rotations, which restart instead.
template <class T>
T LoopOffset(T from, T to, int loop) {
    return (to - from) * static_cast<float>(loop);
}
inline int LoopOffset(int from, int to, int loop) {
    return (to - from) * loop;
}
inline Quat LoopOffset(Quat, Quat, int) {
    return NoRotation;
}

/// Tweens a value that it reads and writes through a getter and a setter.
template <class T>
class ValueAnimator final : public TweenAnimator {
public:
    ValueAnimator(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter(std::move(getter)), setter(std::move(setter)), end(end) {}

    void Begin() override {
        if (getter && !startGiven) start = getter();
        if (endAtBegin) end = endAtBegin();
        if (relative) end = Offset(start, end);
    }

    void Apply(float eased, int loop) override {
        if (loop == 0) return setter(Blend(start, end, eased));
        const T offset = LoopOffset(start, end, loop);
        setter(Blend(Offset(start, offset), Offset(end, offset), eased));
    }

    /// Sets the start at once, which the tween then keeps.
    void GiveStart(T value) {
        start = value;
        startGiven = true;
        setter(value);
    }
    void SetRelative(bool value) override { relative = value; }
    /// For an end that depends on the moment the tween begins, such as a turn toward a point.
    void SetEndAtBegin(std::function<T()> value) { endAtBegin = std::move(value); }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    std::function<T()> endAtBegin;
    T start{};
    T end;
    bool startGiven = false;
    bool relative = false;
};

}  // namespace engine
