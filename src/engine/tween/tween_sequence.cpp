/*
 * Builds sequences: tweens whose record holds a list of children and callbacks, each with its
 * start in seconds. The appending and joining calls only work out a time and pass it to an insert
 * call, which stores the item and stretches the sequence's duration to cover it. Each call first
 * goes through `SequenceRecord` and adds nothing when that gives null.
 */
#include <cassert>

#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace engine {

Tween Tween::Sequence(Lifetime owner, Place place) {
    Tween sequence = Create(owner, 0, nullptr, place);
    sequence.record->isSequence = true;
    // So that the children keep their own timing unless an ease is asked for.
    sequence.record->ease = Ease::Linear;
    return sequence;
}

TweenRecord* Tween::SequenceRecord() const {
    TweenRecord* found = Unbegun();
    assert((!record.Get() || (found && found->isSequence)) && "Only a sequence that has not begun takes children");
    return found && found->isSequence ? found : nullptr;
}

Tween& Tween::Append(Tween child) {
    if (TweenRecord* sequence = SequenceRecord()) Insert(static_cast<float>(sequence->duration), child);
    return *this;
}

Tween& Tween::Join(Tween child) {
    // `lastStart` excludes the earlier child's delay, and intervals and callbacks leave it alone.
    // After a 2 s child, a 1 s child appended with a 0.5 s delay starts at 2.5 and ends at 3.5,
    // yet a join still goes in at 2.
    if (TweenRecord* sequence = SequenceRecord()) Insert(static_cast<float>(sequence->lastStart), child);
    return *this;
}

Tween& Tween::Insert(float at, Tween child) {
    TweenRecord* sequence = SequenceRecord();
    TweenRecord* tween = child.Unbegun();
    assert((!sequence || !child.record.Get() || (tween && tween != sequence)) &&
           "A sequence takes a tween that has not begun and belongs to no other sequence");
    // Where asserts are compiled out, an unfit child is dropped here and the sequence stays as it
    // was.
    if (!sequence || !tween) return *this;
    // In a sequence an endless tween plays once, and its delay is part of its place on the timeline.
    if (tween->IsEndless()) tween->loops = 1;
    // `TweenTimeline::Complete` ignores a record with a parent, so from here on the child ends
    // through its sequence.
    tween->parent = sequence;
    const double start = at + tween->delay;
    sequence->items.push_back({start, tween, {}});
    sequence->lastStart = at;
    sequence->duration = std::max(sequence->duration, start + tween->Span());
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (TweenRecord* sequence = SequenceRecord()) {
        // A negative interval counts as zero, so the duration never shrinks below the items
        // already placed.
        sequence->duration += std::max(seconds, 0.f);
    }
    return *this;
}

Tween& Tween::AppendCallback(Action callback, Place place) {
    if (TweenRecord* sequence = SequenceRecord()) {
        InsertCallback(static_cast<float>(sequence->duration), std::move(callback), place);
    }
    return *this;
}

Tween& Tween::InsertCallback(float at, Action callback, Place place) {
    if (TweenRecord* sequence = SequenceRecord()) {
        // The null tween marks the item as a callback, which `SeekChildren` fires only when time
        // passes it going forward.
        sequence->items.push_back({at, nullptr, {std::move(callback), place}});
        sequence->duration = std::max(sequence->duration, static_cast<double>(at));
    }
    return *this;
}

}  // namespace engine
