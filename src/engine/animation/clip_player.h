#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_events.h"
#include "engine/animation/clip_playback.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time by its name, with no states or transitions. It advances at the animation stage of the
/// frame, in game time times `speed`.
class ClipPlayer final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Starts the clip from its beginning, in place of the one playing. False, and logged, when it has no such clip.
    bool Play(std::string_view clip);
    /// Leaves the pose where it is.
    void Stop() { playing = -1; }
    /// A clip is playing and, unless it loops, has not reached its end.
    bool IsPlaying() const { return playing >= 0; }
    bool IsPlaying(std::string_view clip) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value > 0 ? value : 0; }

    /// One frame's work: seconds of game time.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void Prepare();

    std::vector<Ref<AnimationClip>> clips;
    bool playOnEnable = false;  ///< Plays the first clip each time it is enabled.
    float speed = 1;

    std::vector<ClipPlayback> playbacks;  ///< One for each clip.
    AnimationEventList handlers;
    int playing = -1;
};

}  // namespace engine
