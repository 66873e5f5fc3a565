/*
 * Checks how a singleton component is found: a read returns the newest object, falls back to a
 * search when that one is gone, and logs an error when the search finds nothing.
 */
#include "helpers/mono_singleton.h"

#include "support/engine_test.h"

/// Stands for a hand-over object that code reaches from anywhere.
class HandOver final : public Varnel::Helpers::MonoSingleton<HandOver> {};

namespace Varnel::Helpers {
namespace {

using engine::Object;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

class MonoSingletonTest : public EngineTest {
protected:
    static Ref<HandOver> Create(bool active = true) {
        const Ref<Object> object = Object::Create("HandOver");
        object->SetActive(active);
        return object->AddComponent<HandOver>();
    }
};

TEST_F(MonoSingletonTest, EachReadThatFindsNothingLogsAnErrorLine) {
    EXPECT_FALSE(HandOver::Instance());
    EXPECT_FALSE(HandOver::Instance());

    // The log has one line per failed read, so a first failure does not silence the next.
    EXPECT_THAT(TakeLog(engine::LogLevel::Error),
                ElementsAre("HandOver MonoSingleton is null", "HandOver MonoSingleton is null"));
}

TEST_F(MonoSingletonTest, TheLatestObjectReplacesAnEarlierOneAndItsDeathLeadsBackToTheOther) {
    const Ref<HandOver> first = Create();
    const Ref<HandOver> second = Create();
    EXPECT_EQ(HandOver::Instance(), second);

    // The frame after the call lets the destruction take effect before the instance is read again.
    second->GetObject().Destroy();
    RunFrames(1);

    EXPECT_EQ(HandOver::Instance(), first);
    // The fallback search counts as a success, so reading after the death of the second object
    // leaves no error.
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), IsEmpty());
}

TEST_F(MonoSingletonTest, TheSearchSkipsAnInactiveObject) {
    const Ref<HandOver> hidden = Create(false);

    EXPECT_FALSE(HandOver::Instance());
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), ElementsAre("HandOver MonoSingleton is null"));

    // The earlier failed read is not remembered: once the object is active, the next read finds
    // it.
    hidden->GetObject().SetActive(true);
    EXPECT_EQ(HandOver::Instance(), hidden);
}

}  // namespace
}  // namespace Varnel::Helpers
