/*
 * Checks coroutine items and the chains built from them. The routines write a note at each step,
 * so the order of the notes shows which link ran when. A started item runs its first step inside
 * the call that creates it; a link waits for the one before it to end.
 */
#include "helpers/routines/coroutine_chain_item.h"

#include "support/engine_test.h"

namespace Varnel::Helpers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CoroutineChainItemTest : public EngineTest {
protected:
    /// Notes each frame's step, then its end.
    engine::Routine Walk(std::string name, int frames) {
        for (int i = 0; i < frames; ++i) {
            notes.push_back(name + std::to_string(i));
            co_await engine::NextFrame();
        }
        notes.push_back(name + " end");
    }

    // Left out, the start flag means started, so the first note is written before this returns.
    std::shared_ptr<CoroutineItem> Started(std::string name, int frames) {
        return CoroutineItem::Create(host, Walk(std::move(name), frames));
    }

    std::shared_ptr<CoroutineItem> Unstarted(std::string name, int frames) {
        return CoroutineItem::Create(host, Walk(std::move(name), frames), false);
    }

    // Taking the notes empties the list, so a later check sees just what was added since.
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    engine::Ref<engine::Component> host = engine::Object::Create("Host")->GetTransform();
    std::vector<std::string> notes;
};

TEST_F(CoroutineChainItemTest, ADroppedChainRunsItsLinksInOrderAndResumesThoseThatWereStarted) {
    // Nothing keeps the head or the links here, so the chain has to stay alive by itself until its
    // last link has ended.
    CoroutineChainItem::Create(host, Walk("a", 2), true)->Then(Started("b", 2))->Then(Started("c", 1));
    // The links are created from left to right and each runs its first step at once. Then stops b
    // and c after that step, and they later go on with "b1" and "c end" instead of repeating "b0"
    // and "c0".
    EXPECT_THAT(TakeNotes(), ElementsAre("a0", "b0", "c0"));

    RunFrames(10);

    EXPECT_THAT(TakeNotes(), ElementsAre("a1", "a end", "b1", "b end", "c end"));
}

TEST_F(CoroutineChainItemTest, StoppingALinkLetsItsBodyFinishButStartsNoSuccessor) {
    const auto head = CoroutineChainItem::Create(host, Walk("a", 2), true);
    head->Then(Unstarted("b", 1));
    // On a chain head, stopping cuts the link to the successor but not the running body; a plain
    // item, by contrast, halts where it is.
    head->Stop();

    RunFrames(6);

    EXPECT_THAT(TakeNotes(), ElementsAre("a0", "a1", "a end"));
}

TEST_F(CoroutineChainItemTest, OnlyAStartedHeadRunsAndTheLatestSuccessorWins) {
    // The head was never started, so neither it nor its successor leaves a note.
    CoroutineChainItem::Create(host, Walk("idle", 1), false)->Then(Unstarted("after idle", 1));
    const auto head = CoroutineChainItem::Create(host, Walk("a", 1), true);
    head->Then(Unstarted("b", 1));
    // The second call replaces b instead of adding c after it, so b never runs.
    head->Then(Unstarted("c", 1));

    RunFrames(6);

    EXPECT_THAT(TakeNotes(), ElementsAre("a0", "a end", "c0", "c end"));
}

TEST_F(CoroutineChainItemTest, AStoppedItemGoesOnWhereItWasWhenStartedAgain) {
    const auto item = Started("a", 3);
    RunFrames(1);
    item->Stop();
    RunFrames(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("a0", "a1"));

    // Starting again continues at once: "a2" is noted inside the call, without waiting for a
    // frame.
    item->Start();
    EXPECT_THAT(TakeNotes(), ElementsAre("a2"));
    RunFrames(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("a end"));
    EXPECT_FALSE(item->Coroutine().IsRunning());
}

TEST_F(CoroutineChainItemTest, AnInactiveHostStartsNothing) {
    host->GetObject().SetActive(false);
    CoroutineChainItem::Create(host, Walk("a", 1), true);
    Started("b", 1);
    // Starting on an inactive host is not put off until later: waking the host and running frames
    // still brings no notes.
    host->GetObject().SetActive(true);
    RunFrames(3);

    EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
}  // namespace Varnel::Helpers
