#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace engine {

/// What a track of a clip drives on its target.
enum class AnimatedProperty {
    Position,  ///< Local position.
    Rotation,  ///< Local Euler angles in degrees, interpolated angle by angle, so a key can turn past 180.
    Scale,     ///< Local scale.
    Float,     ///< A named float of an `AnimatedFloat` on the target, such as a blend-shape weight.
};

/// Keys of one property of one object below the animated one, joined by straight lines and level beyond the ends.
struct ClipTrack {
    std::string path;  ///< Child names from the animated object down, joined by slashes; empty for the object itself.
    AnimatedProperty property = AnimatedProperty::Position;
    std::string name;  ///< Which float, for `Float`.
    /// Each key is [time, x, y, z], or [time, value] for `Float`; in order of time.
    std::vector<std::vector<float>> keys;

    void Fields(FieldList& fields);

    Vec3 Sample(float time) const;

    // Filled from `keys` when the clip is checked.
    std::vector<float> times;
    std::vector<Vec3> values;
};

/// Calls the handler of that name on the animated object when playback passes `time`.
struct ClipEvent {
    float time = 0;  ///< Seconds from the start of the clip, within its length.
    std::string name;
    float value = 0;  ///< Handed to handlers that take a number.

    void Fields(FieldList& fields);
};

/// A keyframed animation of the objects beneath one object, with events. It is content: a JSON file of its own.
class AnimationClip final : public Asset {
public:
    void Fields(FieldList& fields) override;
    void OnValidate() override;

    /// The `name` given in content, or else the file's name without folder and extension.
    const std::string& Name() const { return name; }
    /// Seconds; at least the time of the last key and event.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    std::span<const ClipTrack> Tracks() const { return tracks; }
    /// In order of time.
    std::span<const ClipEvent> Events() const { return events; }

private:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace engine
