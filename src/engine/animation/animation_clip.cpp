/*
 * Reads keyframed clips from content and makes them ready to sample. The field lists take keys in
 * as raw lists of floats; OnValidate then has PrepareTrack split them into the parallel times and
 * values that Sample searches, so Sample needs a validated track. Validation also settles the
 * clip's name, length and event order, and throws std::invalid_argument for a clip it cannot
 * accept.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/fields.h"

namespace engine {

CONTENT_TYPE(AnimationClip);

void ClipTrack::Fields(FieldList& fields) {
    fields.Optional("path", path);
    fields.Required("property", property);
    fields.Optional("name", name);
    fields.Required("keys", keys);
}

// Finds the first key later than the time and blends from the key before it. With keys at 0 and 2,
// time 0.5 gives the fraction 0.25. PrepareTrack rules out empty tracks and repeated times, so
// front() exists and the divisor is above zero.
Vec3 ClipTrack::Sample(float time) const {
    const auto next = std::ranges::upper_bound(times, time);
    if (next == times.begin()) return values.front();
    if (next == times.end()) return values.back();
    const size_t index = next - times.begin();
    const float from = times[index - 1];
    return Lerp(values[index - 1], values[index], (time - from) / (*next - from));
}

void ClipEvent::Fields(FieldList& fields) {
    fields.Required("time", time, AtLeast(0));
    fields.Required("name", name);
    fields.Optional("value", value);
}

void AnimationClip::Fields(FieldList& fields) {
    fields.Optional("name", name);
    fields.Optional("length", length, AtLeast(0));
    fields.Optional("loop", loop);
    fields.Optional("tracks", tracks);
    fields.Optional("events", events);
}

namespace {

void Check(bool condition, std::string_view problem, size_t index) {
    if (!condition) throw std::invalid_argument(fmt::format("track {}: {}", index, problem));
}

void PrepareTrack(ClipTrack& track, size_t index) {
    const bool isFloat = track.property == AnimatedProperty::Float;
    Check(!track.keys.empty(), "has no keys", index);
    Check(isFloat == !track.name.empty(), "a name is for a Float track, which needs one", index);
    // Validating again must start from empty lists, or the first key would fail the order check
    // against the old last one.
    track.times.clear();
    track.values.clear();
    for (const std::vector<float>& key : track.keys) {
        Check(key.size() == (isFloat ? 2u : 4u), isFloat ? "each key is [time, value]" : "each key is [time, x, y, z]",
              index);
        Check(track.times.empty() || key[0] > track.times.back(), "keys must be in order of time", index);
        track.times.push_back(key[0]);
        track.values.push_back(isFloat ? Vec3(key[1], 0, 0) : Vec3(key[1], key[2], key[3]));
    }
}

}  // namespace

void AnimationClip::OnValidate() {
    if (name.empty()) name = std::filesystem::path(ContentPath()).stem();
    if (name.empty()) throw std::invalid_argument("a clip written in place needs a name");
    for (size_t i = 0; i < tracks.size(); ++i) {
        PrepareTrack(tracks[i], i);
        // Only ever lengthens: a stated length of 1 with a last key at 1.5 becomes 1.5, while 3
        // stays 3.
        length = std::max(length, tracks[i].times.back());
    }
    // Stable, so events at the same time keep the order they were written in.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    if (!events.empty()) length = std::max(length, events.back().time);
}

}  // namespace engine
