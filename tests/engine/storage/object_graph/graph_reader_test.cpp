/*
 * Checks how the binary object graph format is read from stored samples, from layouts spelled out
 * with GraphBytes, and from damaged input. ReadObjectGraph turns bytes into an ObjectGraph whose
 * objects point to each other by id, so the tests go from one object to the next by passing a
 * GraphReference's id to Find. Damage comes as cuts, as single changed bytes and as built cases
 * that each expect a certain message. A failed read must leave its target as it was.
 */
#include "engine/storage/object_graph/graph_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/object_graph/graph_bytes.h"
#include "engine/storage/object_graph/record_reader.h"
#include "engine/storage/object_graph/save_records.h"

namespace engine {
namespace {

TEST(GraphReaderTest, ReadsTheClassesLibraryAndListOfASample) {
    ObjectGraph graph;

    ASSERT_TRUE(ReadObjectGraph(SampleSave("game-five-weapons.dat"), graph));

    EXPECT_THAT(graph.libraries, testing::ElementsAre(testing::Pair(2, gameLibrary)));
    // The walk goes from the root to Progress, then WeaponData, then _items. Each step looks up
    // the id held by a member and stops the test on null, because the next step reads through the
    // pointer.
    const GraphClass* root = graph.Find<GraphClass>(graph.root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "SaveLoadSystem.SaveData");
    EXPECT_EQ(graph.LibraryOf(*root->layout), gameLibrary);
    const auto* progress = graph.Find<GraphClass>(std::get<GraphReference>(*root->Member("Progress")).id);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(*progress->Member("CompleteLevels"), GraphValue(std::int32_t{3}));
    EXPECT_EQ(progress->layout->memberTypes[2], MemberType::OfSystemClass(ListClassName("WeaponData", gameLibrary)));
    const auto* list = graph.Find<GraphClass>(std::get<GraphReference>(*progress->Member("WeaponData")).id);
    ASSERT_NE(list, nullptr);
    // A list is a system class, so its layout names no library, unlike the root's.
    EXPECT_FALSE(list->layout->library);
    EXPECT_THAT(list->layout->memberNames, testing::ElementsAre("_items", "_size", "_version"));
    const auto* items = graph.Find<GraphArray>(std::get<GraphReference>(*list->Member("_items")).id);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->elementType, MemberType::OfClass("WeaponData", 2));
    // The array has room to spare: slot 4 holds the fifth reference, while slots 5 and 7 are null.
    ASSERT_THAT(items->items, testing::SizeIs(8));
    EXPECT_EQ(items->items[4], GraphValue(GraphReference{11}));
    EXPECT_EQ(items->items[5], GraphValue(GraphNull{}));
    EXPECT_EQ(items->items[7], GraphValue(GraphNull{}));
}

TEST(GraphReaderTest, ReadsArraysOfEveryShape) {
    GraphBytes out;
    out.Header(1);
    // Objects 2, 3 and 4 are named here before their records appear, so a reader cannot reject an
    // unknown id at the point where it meets it.
    out.Kind(RecordKind::ArraySingleObject).Int32(1).Int32(3).Reference(2).Reference(3).Reference(4);
    // Two rows of three 32-bit integers.
    out.Kind(RecordKind::BinaryArray).Int32(2).Byte(2).Int32(2).Int32(2).Int32(3).Byte(0).Byte(8);
    // These values stand bare, with no record kind before each, because the array's own record has
    // already given their type; two rows of three make six.
    for (int i = 1; i <= 6; ++i) out.Int32(i);
    // Texts from index 5, the second a reference to the first.
    out.Kind(RecordKind::BinaryArray).Int32(3).Byte(3).Int32(1).Int32(3).Int32(5).Byte(1);
    // The text carries its own id, 10, so the slot it fills and the slot after it both read as
    // GraphReference{10}.
    out.Kind(RecordKind::String).Int32(10).String("a").Reference(10).Kind(RecordKind::Null);
    // Arrays of floats.
    out.Kind(RecordKind::BinaryArray).Int32(4).Byte(1).Int32(1).Int32(2).Byte(7).Byte(11);
    // 0x40200000 is the bit pattern of the float 2.5. This array is nested in the first slot of
    // array 4, which therefore holds a reference to id 11.
    out.Kind(RecordKind::ArraySinglePrimitive).Int32(11).Int32(1).Byte(11).Int32(0x40200000).Kind(RecordKind::Null);
    ObjectGraph graph;

    const Result result = ReadObjectGraph(out.End().bytes, graph);

    ASSERT_TRUE(result) << result.error;
    const GraphArray* rows = graph.Find<GraphArray>(2);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->shape, GraphArray::Shape::Rectangular);
    EXPECT_THAT(rows->lengths, testing::ElementsAre(2, 3));
    // Items are held flat, row after row, so index 5 is the last column of the second row.
    EXPECT_EQ(rows->items[5], GraphValue(std::int32_t{6}));
    const GraphArray* texts = graph.Find<GraphArray>(3);
    ASSERT_NE(texts, nullptr);
    // The lower bound is kept beside the items and does not shift them: the text at index 5 is
    // still items[0].
    EXPECT_THAT(texts->lowerBounds, testing::ElementsAre(5));
    EXPECT_THAT(texts->items, testing::ElementsAre(GraphReference{10}, GraphReference{10}, GraphNull{}));
    EXPECT_EQ(graph.Find<GraphString>(10)->text, "a");
    EXPECT_THAT(graph.Find<GraphArray>(4)->items, testing::ElementsAre(GraphReference{11}, GraphNull{}));
    EXPECT_THAT(graph.Find<GraphArray>(11)->items, testing::ElementsAre(2.5f));
}

// Each length from 0 to one byte short of the whole is tried, so a file that lost only its last
// byte must fail as well.
TEST(GraphReaderTest, FailsOnEveryCutOfTheSamples) {
    for (const char* name : {"game-five-weapons.dat", "game-fresh.dat", "settings-muted.dat"}) {
        const std::string bytes = SampleSave(name);
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            ObjectGraph graph;
            EXPECT_FALSE(ReadObjectGraph(std::string_view(bytes).substr(0, length), graph)) << name << " " << length;
        }
    }
}

// Under the sanitizers this shows that no change reads out of bounds, and a failed read changes nothing.
TEST(GraphReaderTest, SurvivesAnyByteOfASampleChanged) {
    const std::string sample = SampleSave("game-five-weapons.dat");
    for (std::size_t at = 0; at < sample.size(); ++at) {
        // These values sit at the edges of the length encoding: 0x7f is the longest text length
        // that fits in one byte, and 0x80 marks a length that goes on in the next byte.
        for (const std::uint8_t value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            std::string bytes = sample;
            bytes[at] = static_cast<char>(value);
            SaveLoadSystem::SaveData save;
            // A changed byte can still leave a readable file, for instance with another number in
            // a member, so success is accepted and only failed reads are checked.
            if (!ReadRecord(bytes, gameLibrary, save)) {
                EXPECT_EQ(save, SaveLoadSystem::SaveData{}) << at;
            }
        }
    }
}

// The header names object 1 as the root, so input built on this must supply an object with that id
// to be read in full.
GraphBytes WithRoot() {
    // Header returns a reference to the temporary, and the move takes its bytes into the result
    // before the temporary is destroyed.
    return std::move(GraphBytes().Header(1));
}

// Each array has one slot, filled by the next array, so the records nest as deep as asked; the
// closing null fills the innermost slot. No end record is added, so a caller that wants valid
// input appends End.
GraphBytes Nested(int depth) {
    GraphBytes out = WithRoot();
    for (int i = 1; i <= depth; ++i) out.Kind(RecordKind::ArraySingleObject).Int32(i).Int32(1);
    out.Kind(RecordKind::Null);
    return out;
}

// A few bytes claim many slots here: each array takes 14 bytes whatever its length, so 100 arrays
// of 1000 slots claim 100000 slots with about 1400 bytes.
GraphBytes ManyArrays(int count, int length) {
    GraphBytes out = WithRoot();
    for (int i = 1; i <= count; ++i) {
        out.Kind(RecordKind::ArraySingleObject).Int32(i).Int32(length).Kind(RecordKind::NullRun).Int32(length);
    }
    return out;
}

TEST(GraphReaderTest, DamagedInputsFailWithWhatIsWrong) {
    // Starts a root array with one slot, which the next record of a case fills. The lambda returns
    // a copy, since its deduced return type drops the reference that the chained calls give.
    const auto objects = [] { return WithRoot().Kind(RecordKind::ArraySingleObject).Int32(1).Int32(1); };
    // Two cases turn on arithmetic. A text length holds seven bits per byte, lowest first, so 0x80
    // four times and then 0x08 gives 8 << 28 = 2147483648, one more than a signed 32-bit integer
    // holds. The array with two lengths of 0x10000 has 2^32 slots, a product that would wrap to 0
    // in 32 bits and slip under a limit on slots.
    const std::pair<GraphBytes, const char*> cases[] = {
        {GraphBytes(), "at byte 0: not a serialised object graph"},
        {GraphBytes().String("{\"Coins\": 3}"), "not a serialised object graph"},
        {GraphBytes().Kind(RecordKind::Header).Int32(1).Int32(-1).Int32(2).Int32(0), "format version 2.0"},
        {WithRoot().Kind(RecordKind::String).Int32(1).Byte(0x7f).End(), "127 bytes needed"},
        {WithRoot().Kind(RecordKind::String).Int32(1).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x08),
         "a text length of 2147483648 bytes"},
        {WithRoot().Kind(RecordKind::String).Int32(1).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff),
         "a text length runs over five bytes"},
        {WithRoot().Kind(RecordKind::String).Int32(2).String("a").End(), "the root object 1 is missing"},
        {objects().Reference(8).End(), "object 1 refers to a missing object 8"},
        {WithRoot().Kind(RecordKind::String).Int32(1).String("a").Kind(RecordKind::String).Int32(1).String("b"),
         "a second object 1"},
        {WithRoot().Kind(static_cast<RecordKind>(21)), "unknown record kind 21"},
        {WithRoot().Reference(1), "a record of kind 9 where an object belongs"},
        {objects().Kind(RecordKind::NullRun256).Byte(2).End(), "2 nulls where 1 slots are left"},
        {objects().Kind(RecordKind::NullRun).Int32(0).End(), "a run of 0 nulls"},
        {WithRoot().Class(RecordKind::SystemClassWithMembers, 1, "A", "a").Kind(RecordKind::NullRun256).Byte(1).End(),
         "a run of nulls outside an array"},
        {WithRoot().Class(RecordKind::ClassWithMembers, 1, "A").Int32(5).End(), "object 1 names a missing library 5"},
        {WithRoot().Kind(RecordKind::ClassWithId).Int32(1).Int32(2).End(),
         "uses the class of object 2, not read before"},
        {WithRoot().Kind(RecordKind::SystemClassWithMembers).Int32(1).String("A").Int32(0x7fffffff),
         "more members than bytes left"},
        {WithRoot().Class(RecordKind::SystemClassWithMembersAndTypes, 1, "A", "a").Byte(8), "unknown member type 8"},
        {WithRoot().Class(RecordKind::SystemClassWithMembersAndTypes, 1, "A", "a").Byte(0).Byte(18),
         "unknown primitive type 18"},
        {WithRoot().Kind(RecordKind::ArraySingleObject).Int32(1).Int32(-1), "array length of -1"},
        {WithRoot()
             .Kind(RecordKind::ArraySingleObject)
             .Int32(1)
             .Int32(0x7fffffff)
             .Kind(RecordKind::NullRun)
             .Int32(0x7fffffff),
         "arrays with more slots than the file allows"},
        {ManyArrays(100, 1000), "arrays with more slots than the file allows"},
        {WithRoot().Kind(RecordKind::ArraySinglePrimitive).Int32(1).Int32(3).Byte(9).Int32(0), "8 bytes needed"},
        {WithRoot().Kind(RecordKind::BinaryArray).Int32(1).Byte(0).Int32(0), "an array of rank 0"},
        {WithRoot().Kind(RecordKind::BinaryArray).Int32(1).Byte(6), "unknown array shape 6"},
        {WithRoot().Kind(RecordKind::BinaryArray).Int32(1).Byte(2).Int32(2).Int32(0x10000).Int32(0x10000).Byte(2),
         "arrays with more slots than the file allows"},
        {objects().Kind(RecordKind::PrimitiveTyped).Byte(3).Byte(0xc3).Byte(0x41), "a char that is not UTF-8"},
        {Nested(1000), "records nested more than 64 deep"},
    };
    for (const auto& [bytes, error] : cases) {
        ObjectGraph graph;
        // 99 stands for what the caller already had; it must survive, so a failed read cannot hand
        // over a half-filled graph.
        graph.root = 99;

        EXPECT_THAT(ReadObjectGraph(bytes.bytes, graph).error, testing::HasSubstr(error)) << error;
        EXPECT_EQ(graph.root, 99);
    }
    // The other side of the depth limit: 60 nested arrays, properly ended, are still accepted.
    ObjectGraph deep;
    EXPECT_TRUE(ReadObjectGraph(Nested(60).End().bytes, deep));
}

}  // namespace
}  // namespace engine
