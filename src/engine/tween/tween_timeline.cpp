#include "engine/tween/tween_timeline.h"

#include <cmath>

namespace engine {
namespace {

/// Frame lengths such as 1/60 are inexact, and their sum must not miss the end of a tween by a hair.
constexpr double TimeTolerance = 1e-6;

}  // namespace

void TweenTimeline::Advance(TweenRecord& record, double delta) {
    record.elapsed += delta;
    if (record.elapsed + TimeTolerance < record.delay) return;
    const double time = std::max(record.elapsed - record.delay, 0.0);
    if (!Show(record, time)) return;
    if (!record.IsEndless() && time + TimeTolerance >= record.Span()) Finish(record);
}

void TweenTimeline::Complete(TweenRecord& record) {
    if (record.dead || record.parent) return;
    // Its target may have died since the last frame; a completion must not reach it.
    if (!record.target.IsAlive()) return record.Kill();
    if (record.IsEndless()) {
        const double time = std::max(record.rendered, 0.0);
        record.loops = record.duration > 0 ? static_cast<int>(std::floor(time / record.duration)) + 1 : 1;
    }
    if (Show(record, record.Span())) Finish(record);
}

TweenTimeline::Progress TweenTimeline::ProgressAt(const TweenRecord& record, double time) {
    Progress progress{std::max(record.loops, 1) - 1, 1};
    const bool ended = !record.IsEndless() && time + TimeTolerance >= record.Span();
    if (!ended && record.duration > 0) {
        const double loop = std::floor(time / record.duration);
        progress = {static_cast<int>(loop), static_cast<float>(time / record.duration - loop)};
    }
    if (record.loopType == LoopType::Yoyo && progress.loop % 2 == 1) progress.fraction = 1 - progress.fraction;
    return progress;
}

float TweenTimeline::EasedAt(const TweenRecord& record, float fraction) {
    if (record.easeCurve) return record.easeCurve->Evaluate(fraction);
    // Each ease meets its ends exactly in theory; rounding must not keep a sequence from its last child.
    if (fraction <= 0 || fraction >= 1) return fraction;
    return Evaluate(record.ease, fraction);
}

bool TweenTimeline::Show(TweenRecord& record, double time) {
    if (!record.begun) {
        record.begun = true;
        if (record.animator) record.animator->Begin();
        record.onStart();
        if (record.dead) return false;
    }
    const Progress progress = ProgressAt(record, time);
    const float eased = EasedAt(record, progress.fraction);
    if (record.isSequence) {
        ShowChildren(record, eased * record.duration, progress.loop);
    } else if (record.animator) {
        record.animator->Apply(eased, record.loopType == LoopType::Incremental ? progress.loop : 0);
    }
    record.rendered = time;
    if (record.dead) return false;
    record.onUpdate();
    return !record.dead;
}

void TweenTimeline::Finish(TweenRecord& record) {
    record.Kill();
    record.onComplete();
}

void TweenTimeline::ShowChildren(TweenRecord& sequence, double time, int loop) {
    if (loop != sequence.renderedLoop) {
        // Finishes the loop that has passed; then, unless a yoyo comes back, starts again from the beginning.
        const bool wasForward = sequence.loopType != LoopType::Yoyo || sequence.renderedLoop % 2 == 0;
        SeekChildren(sequence, wasForward ? sequence.duration : 0);
        if (sequence.loopType != LoopType::Yoyo) {
            SeekChildren(sequence, 0);
            sequence.sequenceTime = -1;
        }
        sequence.renderedLoop = loop;
    }
    SeekChildren(sequence, time);
}

void TweenTimeline::SeekChildren(TweenRecord& sequence, double time) {
    const double before = sequence.sequenceTime;
    const bool forward = time >= before;
    const size_t count = sequence.items.size();
    // Going back, later children rewind first, so that an earlier one on the same value has the last word.
    for (size_t k = 0; k < count && !sequence.dead; ++k) {
        SequenceItem& item = sequence.items[forward ? k : count - 1 - k];
        if (item.tween) {
            SeekChild(*item.tween, time - item.start, forward);
        } else if (forward && item.start > before && item.start <= time) {
            item.callback();
        }
    }
    sequence.sequenceTime = time;
}

void TweenTimeline::SeekChild(TweenRecord& child, double time, bool forward) {
    if (time < 0 && !child.begun) return;
    const double span = child.Span();
    time = time + TimeTolerance >= span ? span : std::max(time, 0.0);
    if (time == child.rendered || !child.target.IsAlive()) return;
    if (Show(child, time) && forward && time == span) child.onComplete();
}

}  // namespace engine
