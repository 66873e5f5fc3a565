/*
 * Forwards the parameter lookup to the animator, which decides the match.
 */
#include "battle/enemies/extentions.h"

#include "engine/animation/animator.h"

bool Extentions::HasParameter(std::string_view paramName, const engine::Animator& animator) {
    return animator.HasParameter(paramName);
}
