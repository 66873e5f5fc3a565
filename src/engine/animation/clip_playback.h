#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/animated_float.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_events.h"
#include "engine/scene/transform.h"

namespace engine {

/// One clip playing on one object: the targets of its tracks, found once, and how far it has got.
class ClipPlayback {
public:
    ClipPlayback() = default;
    /// Finds each track's target beneath `root`. A target that is missing is logged once, and its track left out.
    ClipPlayback(AnimationClip& clip, const Transform& root, bool loop);

    const AnimationClip* Clip() const { return clip.Get(); }
    bool Loops() const { return loop; }

    /// Back to the start, or to a share of the clip's length from it. The events at that time come with the next
    /// advance; those before it are passed over.
    void Restart(float normalizedTime = 0) {
        time = clip ? std::max(normalizedTime, 0.f) * clip->Length() : 0;
        ++restarts;
    }

    /// Moves on by so many seconds of clip time, at least 0, and raises each event passed, once for each pass. It stops
    /// raising them when a handler restarts this playback or switches `host` off.
    void Advance(float seconds, AnimationEventList& handlers, const Component& host);

    /// Writes the pose at the present time. Below a weight of 1 it is blended with what the targets hold, and a
    /// float takes the value that `blendFrom` last gave it.
    void Apply(float weight = 1, const ClipPlayback* blendFrom = nullptr) const;

    /// Seconds into the present pass.
    float Time() const;
    /// Passes so far and the fraction of the present one: 1.5 is halfway through the second pass.
    float NormalizedTime() const;
    /// A clip that does not loop has reached its end.
    bool IsFinished() const { return !loop && clip && time >= clip->Length(); }

private:
    struct Binding {
        const ClipTrack* track;
        Ref<Transform> transform;
        Ref<AnimatedFloat> floatTarget;
        mutable float lastValue = 0;
    };

    static constexpr int MostPassesAFrame = 16;

    void Bind(const ClipTrack& track, const Transform& root);
    /// Raises the events within one pass from `start` to `end`, seconds within it; false when a handler stopped us.
    bool RaiseWithin(float start, float end, AnimationEventList& handlers, const Component& host,
                     uint32_t restartsBefore) const;
    /// What this playback last gave the same float, if it drives it.
    std::optional<float> LastValueOf(const Binding& binding) const;

    Ref<AnimationClip> clip;
    std::vector<Binding> bindings;
    double time = 0;  ///< Seconds since the start, over every pass.
    uint32_t restarts = 0;
    bool loop = false;
};

}  // namespace engine
