/*
 * Binds the tracks of a clip to objects beneath a root, then plays it in two separate steps:
 * `Advance` moves the clock and raises events, `Apply` samples the tracks at that clock and writes
 * the targets. Neither does the other's work, so a frame needs both, `Advance` first. The clock
 * runs on over every pass without wrapping, and `Time` and `NormalizedTime` derive their values
 * from it. The `restarts` count lets the event loop notice a handler that called `Restart`.
 */
#include "engine/animation/clip_playback.h"

#include <fmt/format.h>

#include "engine/animation/warn_once.h"

namespace engine {
namespace {

/// The object at the end of a path of child names, or none.
Ref<Transform> FindPath(const Transform& root, std::string_view path) {
    const Transform* at = &root;
    // An empty path gives the root itself. "Arm/Hand" looks for "Arm" among the root's direct
    // children, then "Hand" among those of "Arm"; of two children with one name the first is
    // taken.
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto children = at->Children();
        const auto child = std::ranges::find(children, step, [](const Transform* c) { return c->GetObject().Name(); });
        at = child == children.end() ? nullptr : *child;
    }
    return at ? Ref<Transform>(const_cast<Transform*>(at)) : Ref<Transform>();
}

/// The first component of the object that has a float of that name.
Ref<AnimatedFloat> FindFloat(const Object& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        auto* target = dynamic_cast<AnimatedFloat*>(component.get());
        if (target && target->HasAnimatedFloat(name)) return {target, *component};
    }
    return {};
}

}  // namespace

ClipPlayback::ClipPlayback(AnimationClip& clip, const Transform& root, bool loop) : clip(clip), loop(loop) {
    for (const ClipTrack& track : clip.Tracks()) Bind(track, root);
}

// The binding keeps a pointer to the track, not a copy, so the clip's tracks must stay in place
// for as long as this playback is used.
void ClipPlayback::Bind(const ClipTrack& track, const Transform& root) {
    const Ref<Transform> target = FindPath(root, track.path);
    const auto where = [&] { return fmt::format("clip \"{}\" on \"{}\"", clip->Name(), root.GetObject().Path()); };
    if (!target) {
        // The key leaves out the root, so many copies with the same gap log one line, which names
        // the first of them.
        return WarnOnce(fmt::format("{}/{}", clip->Name(), track.path),
                        fmt::format("{}: no object \"{}\"", where(), track.path));
    }
    Binding binding{&track, target, {}};
    if (track.property == AnimatedProperty::Float) {
        binding.floatTarget = FindFloat(target->GetObject(), track.name);
        if (!binding.floatTarget) {
            return WarnOnce(fmt::format("{}/{}.{}", clip->Name(), track.path, track.name),
                            fmt::format("{}: no float \"{}\" on \"{}\"", where(), track.name, track.path));
        }
    }
    bindings.push_back(binding);
}

void ClipPlayback::Advance(float seconds, AnimationEventList& handlers, const Component& host) {
    // Written as a negation so that NaN is turned away too; once added, it would stay in `time`
    // until a restart.
    if (!clip || !(seconds > 0)) return;
    const double from = time;
    // The clock moves before any handler runs and is not written afterwards, so a `Restart` from a
    // handler keeps its effect.
    time += seconds;
    const float length = clip->Length();
    if (clip->Events().empty()) return;
    const uint32_t restartsBefore = restarts;
    if (!loop) {
        // Once at the end, it has raised its last events; a clip of no length raises its events once all the same.
        if (from >= length && from > 0) return;
        // In a clip of 1 s, a step from 0.9 to 1.2 gives the span 0.9 to 1, which includes an
        // event at exactly 1.
        RaiseWithin(static_cast<float>(from), static_cast<float>(std::min<double>(time, length)), handlers, host,
                    restartsBefore);
        return;
    }
    if (!(length > 0)) return;
    // With a length of 2, a step from 1.5 to 4.5 covers passes starting at 0, 2 and 4, with the
    // spans 1.5 to 2, 0 to 2 and 0 to 0.5. Past the limit of passes, the remaining events are
    // dropped, though the clock has moved the whole way.
    double passStart = std::floor(from / length) * length;
    for (int pass = 0; pass < MostPassesAFrame && passStart < time; ++pass, passStart += length) {
        const auto start = static_cast<float>(std::max(from - passStart, 0.0));
        const auto end = static_cast<float>(std::min(time - passStart, double{length}));
        if (!RaiseWithin(start, end, handlers, host, restartsBefore)) return;
    }
}

bool ClipPlayback::RaiseWithin(float start, float end, AnimationEventList& handlers, const Component& host,
                               uint32_t restartsBefore) const {
    // The span includes its start and excludes its end, except at the clip's end, so a pass raises each event once.
    const bool reachesEnd = end >= clip->Length();
    // An empty span counts at the clip's end, which is how a clip of no length gets its events
    // raised.
    if (start > end || (start == end && !reachesEnd)) return true;
    for (const ClipEvent& event : clip->Events()) {
        if (event.time < start) continue;
        // Stopping here relies on the events being in order of time. An event at 0.5 is left by
        // the span 0.4 to 0.5 and taken by 0.5 to 0.6.
        if (event.time >= end && !reachesEnd) break;
        if (!handlers.Raise(host.GetObject(), event.name, event.value)) {
            WarnOnce(fmt::format("{}!{}", clip->Name(), event.name),
                     fmt::format("clip \"{}\": no handler for the event \"{}\" on \"{}\"", clip->Name(), event.name,
                                 host.GetObject().Path()));
        }
        // Checked after each event, since any handler can do this. A count shows even a restart to
        // the same time, which comparing clocks would miss. False makes `Advance` give up the
        // remaining passes as well.
        if (restarts != restartsBefore || !host.IsActiveAndEnabled()) return false;
    }
    return true;
}

float ClipPlayback::Time() const {
    if (!clip) return 0;
    const float length = clip->Length();
    if (!loop) return static_cast<float>(std::min<double>(time, length));
    // At the exact end of a pass this is 0, the start of the next, whereas a clip that does not
    // loop stays at its length.
    return length > 0 ? static_cast<float>(std::fmod(time, double{length})) : 0;
}

float ClipPlayback::NormalizedTime() const {
    const float length = clip ? clip->Length() : 0;
    // A clip that is missing or has no length counts as complete, which also avoids dividing by
    // zero.
    if (!(length > 0)) return 1;
    return static_cast<float>((loop ? time : std::min<double>(time, length)) / length);
}

void ClipPlayback::Apply(float weight, const ClipPlayback* blendFrom) const {
    const float at = Time();
    const bool blend = weight < 1;
    for (const Binding& binding : bindings) {
        Transform* transform = binding.transform.Get();
        // A target may have gone since it was bound; the rest of the pose is still written.
        if (!transform) continue;
        const Vec3 value = binding.track->Sample(at);
        switch (binding.track->property) {
            case AnimatedProperty::Position:
                // The blend starts from what the transform holds now, so whatever is to be blended
                // from must be written before this call.
                transform->SetLocalPosition(blend ? Lerp(transform->LocalPosition(), value, weight) : value);
                break;
            case AnimatedProperty::Rotation:
                transform->SetLocalRotation(blend ? Lerp(transform->LocalRotation(), FromEuler(value), weight)
                                                  : FromEuler(value));
                break;
            case AnimatedProperty::Scale:
                transform->SetLocalScale(blend ? Lerp(transform->LocalScale(), value, weight) : value);
                break;
            case AnimatedProperty::Float: {
                AnimatedFloat* target = binding.floatTarget.Get();
                if (!target) break;
                // The old value of a float comes from the other playback, not from the target. If
                // that one last gave 10 and this clip says 20, a weight of 0.25 gives 12.5; with
                // no earlier value to be had, the result is 20 at once.
                const float from = blend && blendFrom ? blendFrom->LastValueOf(binding).value_or(value.x) : value.x;
                // The blended value is kept, not the sampled one, so a later blend away from this
                // playback starts at what the target was really given.
                binding.lastValue = blend ? Lerp(from, value.x, weight) : value.x;
                target->SetAnimatedFloat(binding.track->name, binding.lastValue);
                break;
            }
        }
    }
}

// Bindings belong to different playbacks, so they are matched by target and name. A float that is
// bound but not yet applied reports its initial 0, not none.
std::optional<float> ClipPlayback::LastValueOf(const Binding& other) const {
    for (const Binding& binding : bindings) {
        if (binding.floatTarget == other.floatTarget && binding.track->property == AnimatedProperty::Float &&
            binding.track->name == other.track->name) {
            return binding.lastValue;
        }
    }
    return std::nullopt;
}

}  // namespace engine
