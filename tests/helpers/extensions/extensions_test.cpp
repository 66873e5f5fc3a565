/*
 * Tests of the general helper functions: vectors and colours, random picks, time and text
 * formatting, object hierarchy and waiting for several routines. Most are plain calls compared
 * with values worked out by hand, with the edge cases beside the ordinary ones. Random helpers are
 * drawn many times and their results tallied, so both the set of values and their shares can be
 * checked. The hierarchy and routine tests also run frames, because their effects are not all
 * complete when the call returns.
 */
#include "helpers/extensions/extensions.h"

#include <map>

#include "support/engine_test.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using namespace std::chrono_literals;

class ExtensionsTest : public EngineTest {};

/// How often each value came up in so many draws.
template <class Draw>
std::map<int, int> Tally(int draws, Draw draw) {
    std::map<int, int> counts;
    // A value gets a key only once it has been drawn, so the size of the map is the number of
    // different values seen.
    for (int i = 0; i < draws; ++i) ++counts[draw()];
    return counts;
}

TEST_F(ExtensionsTest, ColoursAndVectorsChangeOnlyWhatTheySay) {
    EXPECT_EQ(Extensions::WithAlpha({1, 0.5f, 0, 1}, 0.25f), (engine::Color{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(Extensions::AddY(Vec3(1, 2, 3), 4), Vec3(1, 6, 3));
    EXPECT_EQ(Extensions::AddX(Vec3(1, 2, 3), 4), Vec3(5, 2, 3));
    EXPECT_EQ(Extensions::AddZ(Vec3(1, 2, 3), 4), Vec3(1, 2, 7));
    EXPECT_EQ(Extensions::WithX(Vec3(1, 2, 3), 9), Vec3(9, 2, 3));
    EXPECT_EQ(Extensions::WithY(Vec3(1, 2, 3), 9), Vec3(1, 9, 3));
    EXPECT_EQ(Extensions::WithZ(Vec3(1, 2, 3), 9), Vec3(1, 2, 9));
    EXPECT_EQ(Extensions::YtoZ(Vec2(1, 2)), Vec3(1, 0, 2));
    EXPECT_EQ(Extensions::Abs(Vec3(-1, 2, -3)), Vec3(1, 2, 3));
    EXPECT_EQ(Extensions::Abs(Vec2(-1, -0.5f)), Vec2(1, 0.5f));
    // Floor goes down, not toward zero: -1.5 becomes -2. The ceiling of -1.5 in the next line is
    // -1.
    EXPECT_EQ(Extensions::FloorToInt(Vec3(1.5f, -1.5f, 2)), engine::Vec3i(1, -2, 2));
    EXPECT_EQ(Extensions::CeilToInt(Vec2(1.2f, -1.5f)), engine::Vec2i(2, -1));
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -0.5 to 0.
    EXPECT_EQ(Extensions::RoundToInt(Vec3(2.5f, 3.5f, -0.5f)), engine::Vec3i(2, 4, 0));
    // NaN gives 0, and a value too large for an int stops at the largest one.
    EXPECT_EQ(Extensions::RoundToInt(Vec2(NAN, 1e20f)), engine::Vec2i(0, INT32_MAX));
}

TEST_F(ExtensionsTest, LayerMasksAnswerForEveryLayerIncludingTheLast) {
    // Only bits 0 and 31 are set. Layers 32 and -1 have no bit in the mask and must count as not
    // included, without wrapping round to a layer that is.
    const engine::LayerMask mask{0x8000'0001u};
    for (const auto& [layer, included] :
         {std::pair{0, true}, {1, false}, {30, false}, {31, true}, {32, false}, {-1, false}}) {
        EXPECT_EQ(Extensions::Includes(mask, layer), included) << "layer " << layer;
        EXPECT_EQ(Extensions::Excludes(mask, layer), !included) << "layer " << layer;
    }
}

TEST_F(ExtensionsTest, RemapClampsToTheOldRangeAndTruncatesIntegers) {
    EXPECT_EQ(Extensions::Remap(5, 0, 10, 0, 100), 50);
    EXPECT_EQ(Extensions::Remap(15, 0, 10, 0, 100), 100);
    EXPECT_EQ(Extensions::Remap(-5, 0, 10, 0, 100), 0);
    // An old range without length cannot be divided by, so the start of the new range is the
    // answer.
    EXPECT_EQ(Extensions::Remap(3, 3, 3, 7, 100), 7);
    EXPECT_EQ(Extensions::Remap(1, 0, 3, 0, 10), 3) << "3.33 truncated";
    EXPECT_EQ(Extensions::Remap(1, 0, 3, 0, -10), -3) << "toward zero";
    // The length of this range does not fit in 32 bits, so the calculation has to be done in a
    // wider type to reach 10.
    EXPECT_EQ(Extensions::Remap(INT32_MAX, INT32_MIN, INT32_MAX, 0, 10), 10);
    // 0.5 is a quarter of the way from 0 to 2, and a quarter of the way from 10 to 20 is 12.5.
    EXPECT_FLOAT_EQ(Extensions::Remap(0.5f, 0, 2, 10, 20), 12.5f);
    EXPECT_FLOAT_EQ(Extensions::Remap(1.f, 1, 1, 10, 20), 10);
}

TEST_F(ExtensionsTest, RandomPicksStayInTheirRangesAndSkipTheExclusion) {
    EXPECT_EQ(Extensions::GetRandom(Vec2(2, 2)), 2);
    const std::map<int, int> without = Tally(4000, [] { return Extensions::RandomRangeWithout(0, 5, 2); });
    ASSERT_EQ(without.size(), 4u);
    // Four values share 4000 draws, 1000 each. The standard deviation is about 27, so 150 leaves
    // more than five of them and chance hardly ever fails the test.
    for (const int value : {0, 1, 3, 4}) EXPECT_NEAR(without.at(value), 1000, 150) << value;
    // 7 is outside the range, so nothing is taken from it and all three values still come up.
    EXPECT_THAT(Tally(200, [] { return Extensions::RandomRangeWithout(0, 3, 7); }), testing::SizeIs(3));
    EXPECT_THAT(Tally(200, [] { return Extensions::RandomRangeWithout(0, 3, 3); }), testing::SizeIs(3))
        << "the end of the range is not in it, so excluding it leaves all three";
    EXPECT_THAT(Tally(20, [] { return Extensions::RandomRangeWithout(4, 5, 4); }), ElementsAre(testing::Key(4)))
        << "no other value to give, and none past the end";
    // An empty range gives its start, even though that is also the value to leave out.
    EXPECT_THAT(Tally(20, [] { return Extensions::RandomRangeWithout(4, 4, 4); }), ElementsAre(testing::Key(4)));

    // A chance above 1 always gives true and one below 0 always false. The bools are tallied as
    // the keys 1 and 0.
    EXPECT_EQ(Tally(100, [] { return Extensions::RandomBool(1.5f); }).count(0), 0u);
    EXPECT_EQ(Tally(100, [] { return Extensions::RandomBool(-1); }).count(1), 0u);
    // The chance is that of a positive sign, so a quarter of the 4000 draws are 1.
    EXPECT_NEAR(Tally(4000, [] { return Extensions::RandomSign(0.25f); })[1], 1000, 150);

    const std::vector<int> list{4, 5, 6};
    const std::vector<int> empty;
    EXPECT_THAT(Tally(300, [&] { return Extensions::GetRandom(list); }), testing::SizeIs(3));
    // An empty list gives the element type's default value, and its index is -1, which callers
    // must test before using it.
    EXPECT_EQ(Extensions::GetRandom(empty), 0);
    EXPECT_EQ(Extensions::GetRandomIndex(empty), -1);
    EXPECT_EQ(Extensions::GetRandomIndexWithout(empty, 0), -1);
    EXPECT_THAT(Tally(300, [&] { return Extensions::GetRandomIndexWithout(list, 1); }),
                ElementsAre(testing::Key(0), testing::Key(2)));
    EXPECT_EQ(Extensions::GetRandomIndexWithout(std::vector<int>{8}, 0), 0) << "an index within the list";
    EXPECT_THAT(Tally(300, [&] { return Extensions::GetRandomIndex(list); }), testing::SizeIs(3));

    const engine::Color color = Extensions::RandomColor();
    EXPECT_EQ(color.a, 1);
    EXPECT_LE(color.r, 1);
}

TEST_F(ExtensionsTest, ShuffleKeepsTheElementsAndIsEvenAndRepeatableForOneSeed) {
    std::vector<int> one{7};
    EXPECT_EQ(&Extensions::Shuffle(one), &one);
    EXPECT_THAT(one, ElementsAre(7));
    std::vector<int> none;
    EXPECT_TRUE(Extensions::Shuffle(none).empty());

    const std::map<int, int> swaps = Tally(4000, [] {
        std::vector<int> two{1, 2};
        return Extensions::Shuffle(two).front();
    });
    // Two elements have two orders, so an even shuffle puts the 2 in front in half of the draws.
    EXPECT_NEAR(swaps.at(2), 2000, 200);

    const auto shuffledWithSeed = [](uint64_t seed) {
        // Seeded afresh for each shuffle, so the order depends on the seed alone and not on the
        // draws made before.
        engine::SeedRandom(seed);
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        return Extensions::Shuffle(list);
    };
    const std::vector<int> first = shuffledWithSeed(3);
    EXPECT_THAT(first, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(shuffledWithSeed(3), first);
}

TEST_F(ExtensionsTest, TimeStampsCountWholeSecondsFromTheirEpochs) {
    const engine::Clock::UtcTime start = Extensions::ConvertFromTimestamp(0);
    // InSeconds counts from an earlier epoch than the timestamps do, so timestamp 0 is already at
    // 62'135'596'800. Parts of a second are dropped: 1999 ms adds 1.
    EXPECT_EQ(Extensions::InSeconds(start), 62'135'596'800);
    EXPECT_EQ(Extensions::InSeconds(start + 1999ms), 62'135'596'801);
    EXPECT_EQ(Extensions::ConvertFromTimestamp(86'400) - start, 24h);
    EXPECT_EQ(Extensions::ConvertToTimestamp(Extensions::ConvertFromTimestamp(-5)), -5);
    // Here the time is rounded, not cut, with halves going to the even second: 1.5 and 2.5 both
    // give 2, while 2.501 gives 3.
    for (const auto& [offset, expected] : {std::pair{1500ms, 2}, {2500ms, 2}, {2501ms, 3}, {-1500ms, -2}}) {
        EXPECT_EQ(Extensions::ConvertToTimestamp(start + offset), expected) << offset.count() << " ms";
    }
    EXPECT_EQ(Extensions::ConvertToTimestamp(start + std::chrono::seconds(INT32_MAX)), INT32_MAX);
    // The extra 600 ms round up to one second past INT32_MAX, which throws instead of wrapping
    // round to a negative number.
    EXPECT_THROW(Extensions::ConvertToTimestamp(start + std::chrono::seconds(INT32_MAX) + 600ms), std::overflow_error);
    // 2^31 seconds before the start is the lowest value an int32 holds, so one second further must
    // throw as well.
    EXPECT_THROW(Extensions::ConvertToTimestamp(start - std::chrono::seconds(int64_t{1} << 31) - 1s),
                 std::overflow_error);
}

TEST_F(ExtensionsTest, DurationsShowOnlyTheFieldsTheyNeed) {
    // Minutes are always shown, hours and days only when there are any. Seconds have two digits,
    // and so do minutes when hours stand before them, but hours after days do not: 28 hours, 7
    // minutes and 30 seconds read 1:4:07:30. A part of a second is dropped, so 59.9 stays 0:59.
    const std::tuple<std::chrono::duration<double>, std::string_view, std::string> cases[] = {
        {65s, ":", "1:05"},
        {5s, ":", "0:05"},
        {2h + 3min + 9s, ":", "2:03:09"},
        {24h + 4h + 7min + 30s, ":", "1:4:07:30"},
        {std::chrono::duration<double>(59.9), ":", "0:59"},
        {10min, " / ", "10 / 00"},
    };
    for (const auto& [span, separator, expected] : cases) {
        EXPECT_EQ(Extensions::FormatedDateTime(span, separator), expected);
    }
}

TEST_F(ExtensionsTest, TextHelpers) {
    EXPECT_EQ(Extensions::Remove("one two one", "one"), " two one");
    EXPECT_EQ(Extensions::Remove("one", "three"), "one");
    EXPECT_EQ(Extensions::UppercaseWords("hello big  world 2go"), "Hello Big  World 2go");
    // Letters outside ASCII, which take several bytes in UTF-8, get their capitals too.
    EXPECT_EQ(Extensions::UppercaseWords("éte über ñu"), "Éte Über Ñu");
    EXPECT_EQ(Extensions::UppercaseWords("привет мир"), "Привет Мир");
    EXPECT_EQ(Extensions::UppercaseWords(""), "");
    EXPECT_EQ(Extensions::Print(std::vector<int>{1, 2, 3}), "[ 1, 2, 3 ]");
    EXPECT_EQ(Extensions::Print(std::vector<float>{0.5f}), "[ 0.5 ]");
    EXPECT_EQ(Extensions::Print(std::vector<std::string>{}), "[  ]");

    // The last digit chooses the form: 1 takes the first, 2 to 4 the second, and the rest the
    // third. Numbers ending in 11 or 12 are exceptions and take the third, so 21 is "one" but 11
    // is "many", and 112 is "many" although it ends in 2.
    for (const auto& [number, expected] : {std::pair{1, "1 one"},
                                           {3, "3 few"},
                                           {11, "11 many"},
                                           {21, "21 one"},
                                           {112, "112 many"},
                                           {0, "0 many"},
                                           {24, "24 few"},
                                           {105, "105 many"}}) {
        EXPECT_EQ(Extensions::DeclOfNum(number, "one", "few", "many"), expected);
    }
    // In the pattern {0} is the number and {1} the chosen word.
    EXPECT_EQ(Extensions::DeclOfNum(2, "one", "few", "many", "{1}: {0}"), "few: 2");

    std::vector<int> filled(3);
    Extensions::Populate(filled, 9);
    EXPECT_THAT(filled, ElementsAre(9, 9, 9));
}

TEST_F(ExtensionsTest, ObjectHelpersSwitchReparentCountAndDestroy) {
    engine::Object& root = *engine::Object::Create("Root");
    engine::Object& middle = *engine::Object::Create("Middle", root.GetTransform());
    engine::Object& leaf = *engine::Object::Create("Leaf", middle.GetTransform());
    EXPECT_EQ(Extensions::GetParentsCount(leaf.GetTransform()), 2);
    EXPECT_EQ(Extensions::GetParentsCount(root.GetTransform()), 0);

    Extensions::SetInactive(middle.GetTransform());
    // The leaf was not switched off itself; it is inactive through its parent.
    EXPECT_FALSE(leaf.IsActive());
    Extensions::SetActive(middle);
    EXPECT_TRUE(leaf.IsActive());

    engine::Object& loose = *engine::Object::Create("Loose");
    loose.GetTransform().SetPosition(Vec3(5));
    loose.GetTransform().SetEulerAngles(Vec3(0, 45, 0));
    root.GetTransform().SetPosition(Vec3(1, 0, 0));
    Extensions::SetToParent(loose.GetTransform(), middle.GetTransform());
    // The local position and turn are reset, so the object gives up its place at 5, 5, 5 and lands
    // on its new parent, which stands at the root's position.
    EXPECT_THAT(loose.GetTransform().Position(), IsNear(Vec3(1, 0, 0)));
    EXPECT_EQ(loose.GetTransform().LocalRotation(), engine::NoRotation);
    EXPECT_EQ(Extensions::GetParentsCount(loose.GetTransform()), 2);

    const engine::Ref<engine::Object> leafRef = leaf;
    Extensions::DestroyAllChild(middle.GetTransform());
    // The children are destroyed at the end of the frame, not within the call, so the reference
    // stays valid until a frame has run.
    EXPECT_TRUE(leafRef);
    RunFrames();
    EXPECT_FALSE(leafRef);
    // Both children are gone, the leaf and the object moved here above.
    EXPECT_TRUE(middle.GetTransform().Children().empty());
}

/// Notes its start, waits so many frames, then notes its end.
engine::Routine Walk(std::vector<std::string>* notes, std::string name, int frames) {
    // A coroutine keeps copies of its parameters, so the name is taken by value to last across the
    // waits. The notes are only pointed to and must outlive the routine.
    notes->push_back(name + " starts");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    notes->push_back(name + " ends");
}

// A test body cannot use co_await itself, so this routine does the waiting and leaves a note when
// it is over.
engine::Routine AwaitAll(std::vector<std::string>* notes, engine::Routine all) {
    co_await all;
    notes->push_back("all done");
}

TEST_F(ExtensionsTest, WaitAllStartsEveryBodyAtOnceAndEndsAfterTheLongest) {
    engine::Component& host = engine::Object::Create("Host")->GetTransform();
    std::vector<std::string> notes;
    std::vector<engine::Routine> bodies;
    bodies.push_back(Walk(&notes, "long", 3));
    bodies.push_back(Walk(&notes, "short", 1));
    const engine::Routine all = Extensions::WaitAll(host, std::move(bodies));
    // Both bodies have run up to their first wait before any frame has passed.
    EXPECT_THAT(notes, ElementsAre("long starts", "short starts"));

    host.StartRoutine(AwaitAll(&notes, all));
    // Five frames are more than the three waits of the longest body, with room for the waiting
    // routine to go on after it.
    RunFrames(5);
    EXPECT_THAT(notes, ElementsAre("long starts", "short starts", "short ends", "long ends", "all done"));
}

}  // namespace
