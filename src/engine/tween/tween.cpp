/*
 * Implements the handle through which callers set up and control a tween. The runner owns the
 * record, and each call looks it up again through the Ref, so a handle whose tween has ended finds
 * nothing and does nothing. Settings that shape the motion go through Unbegun; callbacks, time
 * base and pausing reach the record at any time.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_timeline.h"

namespace engine {

Tween::Tween(TweenRecord& record) : record(record) {}

Tween Tween::Create(Lifetime target, float duration, std::unique_ptr<TweenAnimator> animator, Place place) {
    TweenRecord& record = LaunchState<TweenRunner>().Create(target, duration, place);
    record.animator = std::move(animator);
    return Tween(record);
}

Tween Tween::DelayedCall(float delay, Action callback, Lifetime owner, Place place) {
    // The wait is the duration of a tween without an animator, and the callback is its completion.
    // A later OnComplete on the handle therefore replaces the callback.
    Tween tween = Create(owner, delay, nullptr, place);
    tween.record->onComplete = {std::move(callback), place};
    return tween;
}

TweenRecord* Tween::Unbegun() const {
    TweenRecord* found = record.Get();
    // A tween inside a sequence counts as fixed even before it begins, since the sequence has
    // already placed it on its timeline.
    return found && !found->begun && !found->parent ? found : nullptr;
}

TweenAnimator* Tween::Animator() const {
    TweenRecord* found = Unbegun();
    // Also null for sequences and delayed calls, which have no animator.
    return found ? found->animator.get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* found = Unbegun()) {
        found->ease = ease;
        // A curve takes precedence over the ease, so an earlier one has to go for this call to
        // count.
        found->easeCurve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    if (TweenRecord* found = Unbegun()) found->easeCurve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* found = Unbegun()) found->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenRecord* found = Unbegun()) {
        // Any negative count means endless, and 0 becomes 1, so a tween runs at least once.
        found->loops = count < 0 ? EndlessLoops : std::max(count, 1);
        found->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenAnimator* animator = Animator()) animator->SetRelative(relative);
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenRecord* found = record.Get()) found->realTime = realTime;
    return *this;
}

Tween& Tween::SetIgnorePauseAll(bool ignore) {
    if (TweenRecord* found = record.Get()) found->ignorePauseAll = ignore;
    return *this;
}

Tween& Tween::OnStart(Action callback, Place place) {
    // There is one slot for each kind of callback: a second call replaces the first.
    if (TweenRecord* found = record.Get()) found->onStart = {std::move(callback), place};
    return *this;
}

Tween& Tween::OnUpdate(Action callback, Place place) {
    if (TweenRecord* found = record.Get()) found->onUpdate = {std::move(callback), place};
    return *this;
}

Tween& Tween::OnComplete(Action callback, Place place) {
    if (TweenRecord* found = record.Get()) found->onComplete = {std::move(callback), place};
    return *this;
}

void Tween::Pause() const {
    if (TweenRecord* found = record.Get()) found->paused = true;
}

void Tween::Resume() const {
    if (TweenRecord* found = record.Get()) found->paused = false;
}

void Tween::Kill(bool complete) const {
    TweenRecord* found = record.Get();
    // A child is left to its sequence, whose own Kill ends it.
    if (!found || found->parent) return;
    if (complete) {
        TweenTimeline::Complete(*found);
    } else {
        found->Kill();
    }
}

void Tween::Complete() const {
    if (TweenRecord* found = record.Get()) TweenTimeline::Complete(*found);
}

bool Tween::IsPlaying() const {
    const TweenRecord* found = record.Get();
    // Only the pause flag counts, so a tween still waiting out its delay is playing too.
    return found && !found->paused;
}

}  // namespace engine
