/*
 * Reads an animator's states, parameters and transitions from content and checks them as a whole.
 * OnValidate flattens the parameter map into lists and turns the names used by transitions and
 * conditions into indices, so that an Animator can test them each frame without searching by name.
 * Anything that does not fit together throws std::invalid_argument with the name at fault.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/fields.h"

namespace engine {

CONTENT_TYPE(AnimatorController);

void AnimatorParameter::Fields(FieldList& fields) {
    fields.Required("type", type);
    fields.Optional("value", value);
}

// Text alone gives just the type and leaves the value at its default; anything else is read as a
// single record through Fields.
void AnimatorParameter::Read(const ContentValue& from) {
    if (from.IsText()) {
        ReadValue(from, type);
    } else {
        FieldList::Of(*this).Read({&from, 1});
    }
}

void AnimatorState::Fields(FieldList& fields) {
    fields.Required("name", name);
    fields.Required("clip", clip);
    fields.Optional("loop", loop);
    fields.Optional("speed", speed);
    fields.Optional("speedParameter", speedParameter);
}

void TransitionCondition::Fields(FieldList& fields) {
    fields.Required("parameter", parameter);
    fields.Optional("test", test);
    fields.Optional("value", value);
}

void AnimatorTransition::Fields(FieldList& fields) {
    fields.Optional("from", from);
    fields.Required("to", to);
    fields.Optional("conditions", conditions);
    fields.Optional("exitTime", exitTime, AtLeast(0));
    fields.Optional("fade", fade, AtLeast(0));
}

void AnimatorController::Fields(FieldList& fields) {
    fields.Optional("parameters", parameters);
    fields.Required("states", states);
    fields.Optional("transitions", transitions);
}

namespace {

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

void AnimatorController::OnValidate() {
    parameterNames.clear();
    parameterList.clear();
    // Names and parameters are pushed in step, so an index from FindParameter fits both lists. The
    // map yields them sorted by name, not in the order they were written.
    for (const auto& [name, parameter] : parameters) {
        parameterNames.push_back(name);
        parameterList.push_back(parameter);
    }
    Require(!states.empty(), "a controller needs a state");
    for (const AnimatorState& state : states) {
        // FindState returns the first match, so a repeated name gives an earlier index than the
        // state's own: in Idle, Run, Idle the third finds 0 instead of 2.
        Require(FindState(state.name) == &state - states.data(), "two states are called \"{}\"", state.name);
        // -2 stands for no speed parameter, to keep it apart from the -1 that FindParameter
        // returns for an unknown name.
        const int speed = state.speedParameter.empty() ? -2 : FindParameter(state.speedParameter);
        Require(speed == -2 || (speed >= 0 && parameterList[speed].type == ParameterType::Float),
                "state \"{}\": \"{}\" is not a float parameter", state.name, state.speedParameter);
    }
    for (AnimatorTransition& transition : transitions) {
        transition.fromIndex = transition.from.empty() ? -1 : FindState(transition.from);
        transition.toIndex = FindState(transition.to);
        // An index of -1 means any state when the name is empty, but an unknown state when it is
        // not, so the name has to be checked as well.
        Require(transition.fromIndex >= 0 || transition.from.empty(), "no state \"{}\"", transition.from);
        Require(transition.toIndex >= 0, "no state \"{}\"", transition.to);
        // With neither, the transition would hold on every test and its source state would be left
        // at once.
        Require(!transition.conditions.empty() || transition.exitTime.has_value(),
                "the transition to \"{}\" needs a condition or an exit time", transition.to);
        for (TransitionCondition& condition : transition.conditions) {
            condition.parameterIndex = FindParameter(condition.parameter);
            // Must come before the index is used to look up the type below.
            Require(condition.parameterIndex >= 0, "no parameter \"{}\"", condition.parameter);
            const bool isFloat = parameterList[condition.parameterIndex].type == ParameterType::Float;
            const bool comparesNumbers =
                condition.test == ConditionTest::Greater || condition.test == ConditionTest::Less;
            // Floats take only Greater or Less, and bools and triggers only True or False. As the
            // test defaults to True, a condition on a float has to name its test.
            Require(isFloat == comparesNumbers, "\"{}\" cannot be tested with {}", condition.parameter,
                    EnumName(condition.test));
        }
    }
}

int AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameterNames, name);
    return found == parameterNames.end() ? -1 : static_cast<int>(found - parameterNames.begin());
}

}  // namespace engine
