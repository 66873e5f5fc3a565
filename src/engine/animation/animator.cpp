/*
 * Runs a controller's states as clip playbacks and moves between them. Each Advance first moves
 * the state being faded from, then the present one, then tests the transitions and applies the
 * pose. Play, PlayFrom and a taken transition all change state through Enter. The lists of
 * playbacks, speed parameters and values use the controller's own state and parameter indices, and
 * Prepare must have filled them before they are indexed.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animation_stage.h"
#include "engine/animation/warn_once.h"
#include "engine/content/fields.h"

namespace engine {

CONTENT_TYPE(Animator);

void Animator::Fields(FieldList& fields) {
    fields.Required("controller", controller);
    fields.Optional("speed", speed, AtLeast(0));
}

void Animator::OnCreate() {
    Prepare();
}

// The first enabling skips the reset, as OnDisable alone sets startOver. Marking the pose stale
// makes the next Advance apply it even when the step is zero.
void Animator::OnEnable() {
    if (std::exchange(startOver, false)) {
        for (size_t i = 0; i < values.size(); ++i) values[i] = controller->Parameters()[i].value;
        Enter(0, 0);
    }
    poseIsStale = true;
    AnimationStage::Get().animators.Add(*this);
}

void Animator::Prepare() {
    // A validated controller has at least one state, so an empty list means this has not run yet.
    // Set, Play and Advance call it too, and so work whichever comes first.
    if (!playbacks.empty()) return;
    for (const AnimatorParameter& parameter : controller->Parameters()) values.push_back(parameter.value);
    for (const AnimatorState& state : controller->States()) {
        playbacks.emplace_back(*state.clip, GetTransform(), state.loop.value_or(state.clip->Loops()));
        speedParameters.push_back(state.speedParameter.empty() ? -1 : controller->FindParameter(state.speedParameter));
    }
}

float Animator::Get(std::string_view name) const {
    const int index = controller->FindParameter(name);
    if (index < 0) return 0;
    // Before Prepare has run, the starting value is read from the controller instead.
    return values.empty() ? controller->Parameters()[index].value : values[index];
}

void Animator::Set(std::string_view name, float value) {
    Prepare();
    const int index = controller->FindParameter(name);
    if (index < 0) {
        return WarnOnce(fmt::format("{}?{}", controller->ContentPath(), name),
                        fmt::format("Animator on \"{}\": no parameter \"{}\"", GetObject().Path(), name));
    }
    values[index] = value;
}

void Animator::Play(std::string_view state, float fadeSeconds) {
    const int index = FindStateToPlay(state);
    if (index >= 0) Enter(index, fadeSeconds);
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
    const int index = FindStateToPlay(state);
    if (index >= 0) Enter(index, 0, normalizedTime);
}

int Animator::FindStateToPlay(std::string_view state) {
    Prepare();
    const int index = controller->FindState(state);
    if (index < 0) {
        WarnOnce(fmt::format("{}:{}", controller->ContentPath(), state),
                 fmt::format("Animator on \"{}\": no state \"{}\"", GetObject().Path(), state));
    }
    return index;
}

bool Animator::IsInState(std::string_view state) const {
    return controller->States()[current].name == state;
}

float Animator::StateNormalizedTime() const {
    return playbacks.empty() ? 0 : playbacks[current].NormalizedTime();
}

float Animator::StateSpeed(int state) const {
    const int parameter = speedParameters[state];
    return controller->States()[state].speed * (parameter < 0 ? 1 : values[parameter]);
}

// Entering a third state in mid-fade drops the oldest: going from A to B and then to C, C fades
// from B and A stops counting at once. Entering the present state restarts it without a fade.
void Animator::Enter(int state, float fadeSeconds, float normalizedTime) {
    // A state cannot fade from itself: it has one time.
    const bool fade = fadeSeconds > 0 && state != current;
    fadingOut = fade ? current : -1;
    fadeElapsed = 0;
    fadeLength = fadeSeconds;
    current = state;
    playbacks[state].Restart(normalizedTime);
    poseIsStale = true;
}

void Animator::Advance(float seconds) {
    Prepare();
    const float step = seconds * speed;
    // Written this way round so that NaN also stops here. A frozen animator still applies a stale
    // pose once, such as after Play.
    if (!(step > 0)) {
        if (poseIsStale) ApplyPose();
        return;
    }
    if (fadingOut >= 0) {
        playbacks[fadingOut].Advance(step * StateSpeed(fadingOut), handlers, *this);
        // The fade runs on the animator's speed alone, not on the speed of either state.
        fadeElapsed += step;
        if (fadeElapsed >= fadeLength) fadingOut = -1;
    }
    // Read only now, since a handler called by the fading state's playback may have changed the
    // present state.
    const int state = current;
    const float before = playbacks[state].NormalizedTime();
    playbacks[state].Advance(step * StateSpeed(state), handlers, *this);
    // A handler may have switched the animator off or chosen another state.
    if (!IsActiveAndEnabled()) return;
    // If a handler chose another state, the time taken before the step belongs to the old one and
    // cannot be used to test exit times.
    if (current == state) TakeTransition(before);
    ApplyPose();
}

// Takes one transition at most, the first that holds.
void Animator::TakeTransition(float normalizedTimeBefore) {
    // Transitions from any state come first, then those of the present state, each in the order they are listed.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : controller->Transitions()) {
            const bool applies =
                fromAny ? transition.fromIndex < 0 && transition.toIndex != current : transition.fromIndex == current;
            if (!applies || !Holds(transition, normalizedTimeBefore)) continue;
            for (const TransitionCondition& condition : transition.conditions) {
                // Only the triggers tested by the transition taken are cleared; others stay set
                // for a later one.
                if (controller->Parameters()[condition.parameterIndex].type == ParameterType::Trigger) {
                    values[condition.parameterIndex] = 0;
                }
            }
            return Enter(transition.toIndex, transition.fade);
        }
    }
}

bool Animator::Holds(const AnimatorTransition& transition, float normalizedTimeBefore) const {
    if (transition.exitTime) {
        const float exit = *transition.exitTime;
        const float now = playbacks[current].NormalizedTime();
        if (now < exit) return false;
        // Lets a loop through only on the step that crosses the fraction. With exit 0.5, going
        // from 1.4 to 1.6 raises the floor from 0 to 1 and passes; from 1.6 to 1.7 it stays 1 and
        // fails. A clip that does not loop stays open once past its exit time.
        if (playbacks[current].Loops() && std::floor(now - exit) <= std::floor(normalizedTimeBefore - exit)) {
            return false;
        }
    }
    // True for an empty list, so an exit time is enough by itself.
    return std::ranges::all_of(transition.conditions, [&](const TransitionCondition& condition) {
        const float value = values[condition.parameterIndex];
        switch (condition.test) {
            case ConditionTest::True: return value != 0;
            case ConditionTest::False: return value == 0;
            case ConditionTest::Greater: return value > condition.value;
            case ConditionTest::Less: return value < condition.value;
        }
        return false;
    });
}

void Animator::ApplyPose() {
    poseIsStale = false;
    if (fadingOut < 0) return playbacks[current].Apply();
    playbacks[fadingOut].Apply();
    // The old state is applied first, then the new one with its share of the fade: 0.05 s into a
    // 0.1 s fade is 0.5.
    playbacks[current].Apply(fadeLength > 0 ? Clamp01(fadeElapsed / fadeLength) : 1, &playbacks[fadingOut]);
}

}  // namespace engine
