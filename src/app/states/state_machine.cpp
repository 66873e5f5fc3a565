/*
 * Finds a state by its type for the machine's templates, which cast it back to the type they asked
 * for.
 */
#include "app/states/state_machine.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/names.h"

namespace Varnel::StateMachine {

IExitableState& StateMachine::Find(const std::type_info& type) const {
    // The table is unset until `SetStates` runs, so a machine that was never initialised fails
    // with a different error from one that lacks the state.
    if (!_states)
        throw std::logic_error(fmt::format("{} has no states before Initialize", engine::TypeName(typeid(*this))));
    const auto found = _states->find(type);
    if (found == _states->end()) {
        throw std::out_of_range(
            fmt::format("{} has no state {}", engine::TypeName(typeid(*this)), engine::TypeName(type)));
    }
    return *found->second;
}

}  // namespace Varnel::StateMachine
