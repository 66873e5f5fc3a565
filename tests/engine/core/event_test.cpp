/*
 * Raises an event whose first handler changes the subscriptions and throws, then raises it again
 * to see what the changes left.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using EventTest = EngineTest;

TEST_F(EventTest, CallsASnapshotInOrderSkippingTheDeadAndSurvivingAThrow) {
    Event<char> event;
    std::string calls;
    LifetimeScope stays, leaves, dies;
    event.Subscribe(stays, [&](char) {
        event.Unsubscribe(leaves);
        event.Unsubscribe(stays);
        event.Subscribe(stays, [&](char raise) { calls += {'n', raise}; });
        dies.Cancel();
        throw std::runtime_error("first failed");
    });
    event.Subscribe(dies, [&](char raise) { calls += {'d', raise}; });
    event.Subscribe(leaves, [&](char raise) { calls += {'l', raise}; });

    event.Raise('1');
    event.Raise('2');

    // First raise: "dies" is skipped, "leaves" still called. Second: just the new handler.
    EXPECT_EQ(calls, "l1n2");
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::ElementsAre("first failed"));
}

}  // namespace
}  // namespace engine
