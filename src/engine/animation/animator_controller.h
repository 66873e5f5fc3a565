#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"
#include "engine/core/ref.h"

namespace engine {

class ContentValue;

enum class ParameterType { Bool, Float, Trigger };

/// A value that code sets and transitions test. A trigger is a bool that the transition it lets through clears.
struct AnimatorParameter {
    ParameterType type = ParameterType::Bool;
    float value = 0;  ///< The starting value; a bool or trigger is 0 or 1.

    void Fields(FieldList& fields);
    /// The type's name alone, or a record with "type" and "value".
    void Read(const ContentValue& from);
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    std::optional<bool> loop;  ///< The clip's own setting when left out.
    float speed = 1;
    std::string speedParameter;  ///< A float parameter that multiplies `speed`; none when empty.

    void Fields(FieldList& fields);
};

enum class ConditionTest { True, False, Greater, Less };

struct TransitionCondition {
    std::string parameter;
    ConditionTest test = ConditionTest::True;
    float value = 0;  ///< What `Greater` and `Less` compare with.

    void Fields(FieldList& fields);

    int parameterIndex = -1;  ///< Filled when the controller is checked.
};

struct AnimatorTransition {
    std::string from;  ///< A state, or any state but `to` when empty.
    std::string to;
    std::vector<TransitionCondition> conditions;  ///< All must hold.
    /// The transition waits until the source state has played this far: 1 is the end of its first pass. A looping
    /// source lets it through each time a pass crosses the fraction.
    std::optional<float> exitTime;
    float fade = 0.1f;  ///< Seconds of cross-fade into the new state.

    void Fields(FieldList& fields);

    int fromIndex = -1;  ///< -1 for any state.
    int toIndex = -1;
};

/// The states, parameters and transitions of an `Animator`, as content. The first state is the one it starts in.
class AnimatorController final : public Asset {
public:
    void Fields(FieldList& fields) override;
    void OnValidate() override;

    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameterList; }

    /// -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    std::map<std::string, AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    std::vector<std::string> parameterNames;
    std::vector<AnimatorParameter> parameterList;
};

}  // namespace engine
