#pragma once

namespace Varnel::StateMachine {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

/// A state entered with a value.
template <class TPayload>
class IPayloadState : public IExitableState {
public:
    virtual void Enter(TPayload data) = 0;
};

}  // namespace Varnel::StateMachine
