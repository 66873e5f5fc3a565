#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_events.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_playback.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays the states of a controller on its object and the objects beneath it, moving between them as its parameters
/// say. It advances at the animation stage of the frame, in game time times `speed`. Switched off and on again, it
/// starts over in the first state with the parameters' starting values, as a pooled copy needs.
class Animator final : public Component {
public:
    void Fields(FieldList& fields) override;

    float Speed() const { return speed; }
    /// 0 freezes the pose, the transitions and the events; below 0 and NaN count as 0.
    void SetSpeed(float value) { speed = value > 0 ? value : 0; }

    bool HasParameter(std::string_view name) const { return controller->FindParameter(name) >= 0; }
    bool GetBool(std::string_view name) const { return Get(name) != 0; }
    float GetFloat(std::string_view name) const { return Get(name); }
    void SetBool(std::string_view name, bool value) { Set(name, value ? 1.f : 0.f); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    /// Stays set until a transition that tests it is taken.
    void SetTrigger(std::string_view name) { Set(name, 1); }

    /// Starts the state from its beginning, cross-fading into it over so many seconds. An unknown name is logged.
    void Play(std::string_view state, float fadeSeconds = 0);
    /// Starts the state at once from that share of its clip's length: 0.5 is halfway through the first pass.
    void PlayFrom(std::string_view state, float normalizedTime);
    /// Whether this is the state it plays, or fades into.
    bool IsInState(std::string_view state) const;
    /// Passes of the present state and the fraction of the one it is in.
    float StateNormalizedTime() const;

    /// One frame's work: seconds of game time.
    void Advance(float seconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { startOver = true; }

    /// Finds the clips' targets and takes the parameters' starting values, once.
    void Prepare();
    /// The state's index; -1, logged once, when there is none of that name.
    int FindStateToPlay(std::string_view state);
    float Get(std::string_view name) const;
    void Set(std::string_view name, float value);
    float StateSpeed(int state) const;
    void Enter(int state, float fadeSeconds, float normalizedTime = 0);
    void TakeTransition(float normalizedTimeBefore);
    bool Holds(const AnimatorTransition& transition, float normalizedTimeBefore) const;
    void ApplyPose();

    Ref<AnimatorController> controller;
    float speed = 1;

    std::vector<ClipPlayback> playbacks;  ///< One for each state.
    std::vector<float> values;            ///< One for each parameter; bools and triggers are 0 or 1.
    std::vector<int> speedParameters;     ///< For each state; -1 for none.
    AnimationEventList handlers;
    int current = 0;
    int fadingOut = -1;  ///< The state it fades from; -1 when it is not fading.
    float fadeElapsed = 0;
    float fadeLength = 0;
    bool poseIsStale = true;
    bool startOver = false;
};

}  // namespace engine
