#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "app/states/state.h"

namespace Varnel::StateMachine {

/// One instance for each state type.
using StateTable = std::map<std::type_index, std::unique_ptr<IExitableState>>;

/// Enters any state of its table from any other. Entering exits the current state first, even when it is the one
/// entered, and a state may enter another from inside its own `Enter`.
class StateMachine {
public:
    virtual ~StateMachine() = default;

    /// Fills the table.
    virtual void Initialize() {}

    template <class TState>
        requires std::derived_from<TState, IState>
    void Enter() {
        ChangeState<TState>().Enter();
    }

    template <class TState, class TPayload>
        requires std::derived_from<TState, IPayloadState<TPayload>>
    void Enter(TPayload payload) {
        ChangeState<TState>().Enter(std::move(payload));
    }

    /// The state last entered; null at first.
    IExitableState* CurrentState() const { return _currentState; }

protected:
    /// Replaces the table. The states of an earlier one end without exiting.
    void SetStates(StateTable states) {
        _currentState = nullptr;
        _states = std::move(states);
    }

private:
    /// Throws for a state that the table lacks, after the current one has exited.
    template <class TState>
    TState& ChangeState() {
        if (_currentState) _currentState->Exit();
        TState& state = GetState<TState>();
        _currentState = &state;
        return state;
    }

    template <class TState>
    TState& GetState() {
        return static_cast<TState&>(Find(typeid(TState)));
    }

    IExitableState& Find(const std::type_info& type) const;

    std::optional<StateTable> _states;
    IExitableState* _currentState = nullptr;
};

}  // namespace Varnel::StateMachine
