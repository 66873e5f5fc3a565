/*
 * Tests the base state machine through the order of calls that small recording states append to
 * one shared list. The fixture owns the list, while the machine and its recording states hold
 * references to it. `Initialize` has to run before a state can be entered, since it builds the
 * table of states.
 */
#include "app/states/state_machine.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Varnel::StateMachine {
namespace {

using testing::ElementsAre;

using Calls = std::vector<std::string>;

class FirstState final : public IState {
public:
    explicit FirstState(Calls& calls) : calls(calls) {}
    void Enter() override { calls.push_back("enter first"); }
    void Exit() override { calls.push_back("exit first"); }

private:
    Calls& calls;
};

// Takes a payload and puts it in its record, so a test sees the value arrive: entering with 7
// gives "enter count 7".
class CountState final : public IPayloadState<int> {
public:
    explicit CountState(Calls& calls) : calls(calls) {}
    void Enter(int data) override { calls.push_back("enter count " + std::to_string(data)); }
    void Exit() override { calls.push_back("exit count"); }

private:
    Calls& calls;
};

// Left out of the table in `TestMachine`, so entering it makes the lookup fail.
class UnlistedState final : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

/// Its first state goes on to the counting state from inside its own `Enter`.
class ForwardingState final : public IState {
public:
    ForwardingState(Calls& calls, StateMachine& machine) : calls(calls), machine(machine) {}
    void Enter() override {
        calls.push_back("enter forwarding");
        machine.Enter<CountState>(3);
        // Recorded once the nested `Enter` has returned; by then this state has exited and the
        // counting state is current.
        calls.push_back("forwarding returns");
    }
    void Exit() override { calls.push_back("exit forwarding"); }

private:
    Calls& calls;
    StateMachine& machine;
};

class TestMachine final : public StateMachine {
public:
    explicit TestMachine(Calls& calls) : calls(calls) {}

    void Initialize() override {
        StateTable states;
        states.emplace(typeid(FirstState), std::make_unique<FirstState>(calls));
        states.emplace(typeid(CountState), std::make_unique<CountState>(calls));
        // The state gets the machine that holds it, because it starts a transition there itself.
        states.emplace(typeid(ForwardingState), std::make_unique<ForwardingState>(calls, *this));
        SetStates(std::move(states));
    }

private:
    Calls& calls;
};

class StateMachineTest : public testing::Test {
protected:
    // Declared before `machine`, which keeps a reference to it and so has to be destroyed first.
    Calls calls;
    TestMachine machine{calls};
};

TEST_F(StateMachineTest, EnteringExitsTheCurrentStateFirstAlsoWhenItIsEnteredAgain) {
    machine.Initialize();

    machine.Enter<FirstState>();
    machine.Enter<FirstState>();
    machine.Enter<CountState>(7);

    // Entering the current state again is a full exit and enter, not a call without effect.
    EXPECT_THAT(calls, ElementsAre("enter first", "exit first", "enter first", "exit first", "enter count 7"));
    EXPECT_NE(dynamic_cast<CountState*>(machine.CurrentState()), nullptr);
}

TEST_F(StateMachineTest, AStateCanMoveOnFromInsideItsOwnEnter) {
    machine.Initialize();

    machine.Enter<ForwardingState>();

    // The exit comes while the forwarding state is still inside its `Enter`, so the machine must
    // count a state as current before calling that method.
    EXPECT_THAT(calls, ElementsAre("enter forwarding", "exit forwarding", "enter count 3", "forwarding returns"));
    EXPECT_NE(dynamic_cast<CountState*>(machine.CurrentState()), nullptr);
}

TEST_F(StateMachineTest, AStateOutsideTheTableFailsAfterTheCurrentOneHasExited) {
    EXPECT_THROW(machine.Enter<FirstState>(), std::logic_error);

    machine.Initialize();
    machine.Enter<FirstState>();
    EXPECT_THROW(machine.Enter<UnlistedState>(), std::out_of_range);

    // The exit is not undone when the lookup fails, and nothing is entered in its place.
    EXPECT_THAT(calls, ElementsAre("enter first", "exit first"));
}

}  // namespace
}  // namespace Varnel::StateMachine
