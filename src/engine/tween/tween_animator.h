#pragma once

namespace engine {

/// What a tween changes. The record decides the progress; the animator turns it into a value on its target.
class TweenAnimator {
public:
    virtual ~TweenAnimator() = default;
    /// Reads the start value, when the tween begins after its delay.
    virtual void Begin() = 0;
    /// `eased` is the eased progress, mostly within 0..1; `loop` counts the loops before this one for incremental
    /// loops, and is 0 otherwise.
    virtual void Apply(float eased, int loop) = 0;
    /// Takes the end as an offset from the start; animators without a plain end ignore it.
    virtual void SetRelative(bool) {}
};

}  // namespace engine
