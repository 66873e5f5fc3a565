#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_animator.h"

namespace engine {

/// A callback with the place that handed it over, for the log.
struct TweenCallback {
    Action action;
    Place place;

    void operator()() const {
        if (action) Guarded(place, action);
    }
};

struct TweenRecord;

/// A tween or a callback on a sequence's timeline.
struct SequenceItem {
    double start = 0;  ///< Seconds into the sequence, after the child's own delay.
    TweenRecord* tween = nullptr;
    TweenCallback callback;
};

/// One tween, sequence or delayed call. Its lifetime is that of the handles: it ends when the tween completes or is
/// killed, while the record itself stays until the runner next tidies up, so that a callback may end its own tween.
struct TweenRecord final : Tracked {
    // Settings
    Lifetime target;
    std::unique_ptr<TweenAnimator> animator;  ///< None for a sequence or a delayed call.
    std::vector<SequenceItem> items;          ///< A sequence's children and callbacks, in order of insertion.
    TweenRecord* parent = nullptr;            ///< The sequence that holds it, which then drives it alone.
    Place place;
    double delay = 0;
    double duration = 0;  ///< Of one loop, in seconds.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> easeCurve;  ///< Takes the place of `ease` when set.
    bool isSequence = false;
    bool realTime = false;
    bool ignorePauseAll = false;
    TweenCallback onStart, onUpdate, onComplete;

    // Progress
    double elapsed = 0;    ///< Seconds since its creation, delay included; for a tween without a parent.
    double rendered = -1;  ///< The time since its begin that was last shown; -1 before that.
    int renderedLoop = 0;
    double sequenceTime = -1;  ///< For a sequence: the time on its children's timeline that was last shown.
    double lastStart = 0;      ///< For a sequence: where the next `Join` goes.
    bool begun = false;
    bool paused = false;
    bool dead = false;

    bool IsEndless() const { return loops == EndlessLoops; }
    /// Seconds from its begin to its end; that of one loop for an endless one.
    double Span() const { return duration * (IsEndless() ? 1 : loops); }
    /// Ends it and its children; a handle tests dead from here on.
    void Kill();
};

}  // namespace engine
