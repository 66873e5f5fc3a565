/*
 * Plays one of several clips, chosen by name, and keeps a playback for each. `Play` picks and
 * restarts a playback and joins the animation stage's list of players; `Advance` then moves it and
 * writes its pose. `playing` indexes both `clips` and `playbacks`, and is -1 when nothing plays.
 */
#include "engine/animation/clip_player.h"

#include <fmt/format.h>

#include "engine/animation/animation_stage.h"
#include "engine/animation/warn_once.h"
#include "engine/content/fields.h"

namespace engine {

CONTENT_TYPE(ClipPlayer);

void ClipPlayer::Fields(FieldList& fields) {
    fields.Required("clips", clips);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("speed", speed, AtLeast(0));
}

void ClipPlayer::OnEnable() {
    if (playOnEnable && !clips.empty()) Play(clips.front()->Name());
    // Takes up a clip that was cut short when the player was switched off, since the list drops
    // players that are off.
    if (IsPlaying()) AnimationStage::Get().players.Add(*this);
}

void ClipPlayer::Prepare() {
    if (!playbacks.empty()) return;
    // Made in the order of `clips`, so that one index serves both lists.
    for (const Ref<AnimationClip>& clip : clips) playbacks.emplace_back(*clip, GetTransform(), clip->Loops());
}

bool ClipPlayer::Play(std::string_view clip) {
    Prepare();
    const auto found = std::ranges::find(clips, clip, [](const Ref<AnimationClip>& c) { return c->Name(); });
    if (found == clips.end()) {
        WarnOnce(fmt::format("ClipPlayer:{}", clip),
                 fmt::format("ClipPlayer on \"{}\": no clip \"{}\"", GetObject().Path(), clip));
        return false;
    }
    playing = static_cast<int>(found - clips.begin());
    playbacks[playing].Restart();
    // While switched off, the choice is only remembered; `OnEnable` joins the list later.
    if (IsActiveAndEnabled()) AnimationStage::Get().players.Add(*this);
    return true;
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    return playing >= 0 && clips[playing]->Name() == clip;
}

void ClipPlayer::Advance(float seconds) {
    if (playing < 0) return;
    const int clip = playing;
    ClipPlayback& playback = playbacks[clip];
    playback.Advance(seconds * speed, handlers, *this);
    // A handler may have switched the player off or started another clip.
    if (!IsActiveAndEnabled() || playing != clip) return;
    playback.Apply();
    // Comes after `Apply`, so the final pose is written before the clip ends.
    if (playback.IsFinished()) playing = -1;
}

}  // namespace engine
