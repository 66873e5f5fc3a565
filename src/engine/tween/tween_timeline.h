#pragma once

#include "engine/tween/tween_record.h"

namespace engine {

/// Moves tweens along their time: begins them, applies their eased value, drives a sequence's children and fires the
/// callbacks on the way. Every callback may end the tween, which each step checks afterwards.
class TweenTimeline {
public:
    /// Time goes on for a tween that no sequence holds, by `delta` seconds.
    static void Advance(TweenRecord& record, double delta);
    /// Jumps to the end, or to the end of the current loop for an endless tween, and completes it.
    static void Complete(TweenRecord& record);

private:
    struct Progress {
        int loop = 0;
        float fraction = 0;  ///< Within the loop, 0..1, already mirrored on the way back of a yoyo.
    };

    static Progress ProgressAt(const TweenRecord& record, double time);
    static float EasedAt(const TweenRecord& record, float fraction);
    /// Shows it at so many seconds after its begin. False when it ended meanwhile.
    static bool Show(TweenRecord& record, double time);
    static void Finish(TweenRecord& record);

    static void ShowChildren(TweenRecord& sequence, double time, int loop);
    static void SeekChildren(TweenRecord& sequence, double time);
    static void SeekChild(TweenRecord& child, double time, bool forward);
};

}  // namespace engine
