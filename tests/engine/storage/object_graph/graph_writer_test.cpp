/*
 * Checks the bytes that WriteObjectGraph produces. Samples are read and written back, a graph
 * built by hand is compared with the same records spelled out through GraphBytes, and one object
 * holding fifteen primitive types goes through writer and reader. The ids in a graph are only
 * links between its objects: the writer gives out new ones as it goes from the root, so expected
 * bytes do not repeat the ids of a hand-built graph.
 */
#include "engine/storage/object_graph/graph_writer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/object_graph/graph_bytes.h"
#include "engine/storage/object_graph/graph_reader.h"
#include "engine/storage/object_graph/save_records.h"

namespace engine {
namespace {

// Equal bytes ask for more than equal values: ids, runs of nulls and the places where texts are
// nested must all come out as in the sample.
TEST(GraphWriterTest, WritesAReadSampleBackByteForByte) {
    for (const char* name : {"game-five-weapons.dat", "game-fresh.dat", "settings-muted.dat"}) {
        const std::string sample = SampleSave(name);
        ObjectGraph graph;

        ASSERT_TRUE(ReadObjectGraph(sample, graph)) << name;

        EXPECT_EQ(WriteObjectGraph(graph), sample) << name;
    }
}

// 7 is the library's id within the graph, and it must match the key in graph.libraries; the
// written bytes use 2 instead.
std::shared_ptr<const ClassLayout> BoxLayout() {
    return std::make_shared<const ClassLayout>(ClassLayout{
        .name = "Box",
        .library = 7,
        .memberNames = {"Label", "Again", "Slots", "Other", "Count"},
        .memberTypes = {{.kind = MemberType::Kind::String},
                        {.kind = MemberType::Kind::String},
                        {.kind = MemberType::Kind::ObjectArray},
                        MemberType::OfClass("Box", 7),
                        MemberType::Of(PrimitiveType::Int32)},
    });
}

// The ids change as follows: box 50 becomes 1, library 7 becomes 2, text 60 becomes 3, the array
// 70 becomes 4, box 80 becomes 5 and text 90 becomes 6. Text 99 cannot be reached from the root,
// so it is not written at all.
TEST(GraphWriterTest, WritesTextsWhereFirstHeldNullsAsRunsAndEachClassOnce) {
    ObjectGraph graph{.root = 50};
    graph.libraries = {{7, "Lib"}};
    const auto layout = BoxLayout();
    graph.objects.emplace(50, GraphClass{layout,
                                         {GraphReference{60}, GraphReference{60}, GraphReference{70},
                                          GraphReference{80}, std::int32_t{5}}});
    GraphArray slots{
        .lengths = {306},
        .items = {GraphNull{}, std::int32_t{7}, GraphNull{}, GraphNull{}, GraphNull{}, GraphReference{60}}};
    // Adds 300 nulls after the six items above, a run too long for a count of one byte.
    slots.items.resize(306, GraphNull{});
    graph.objects.emplace(70, std::move(slots));
    graph.objects.emplace(
        80, GraphClass{layout, {GraphReference{90}, GraphNull{}, GraphNull{}, GraphNull{}, std::int32_t{6}}});
    graph.objects.emplace(60, GraphString{"a"});
    graph.objects.emplace(90, GraphString{"b"});
    graph.objects.emplace(99, GraphString{"unused"});

    GraphBytes expected;
    expected.Header(1).Library(2, "Lib");
    expected.Class(RecordKind::ClassWithMembersAndTypes, 1, "Box", "Label", "Again", "Slots", "Other", "Count");
    // The kinds of all five members come first, then the details of those that need them: class
    // name and library for Other, the primitive type for Count. The final 2 is the library of Box
    // itself.
    expected.Byte(1).Byte(1).Byte(5).Byte(4).Byte(0).String("Box").Int32(2).Byte(8).Int32(2);
    // A text is written inside the member that first holds it and as a reference after that,
    // whereas the array and the other box appear only as references here and get their records
    // later.
    expected.Kind(RecordKind::String).Int32(3).String("a").Reference(3).Reference(4).Reference(5).Int32(5);
    expected.Kind(RecordKind::ArraySingleObject).Int32(4).Int32(306);
    // A single null gets a plain record, three get a run with a one-byte count, and the 300 below
    // need a 32-bit count. Together the slots add up: 1 + 1 + 3 + 1 + 300 = 306.
    expected.Kind(RecordKind::Null).Int32Member(7).Kind(RecordKind::NullRun256).Byte(3).Reference(3);
    expected.Kind(RecordKind::NullRun).Int32(300);
    expected.Kind(RecordKind::ClassWithId).Int32(5).Int32(1).Kind(RecordKind::String).Int32(6).String("b");
    // Nulls among the members of a class stay separate records, because a run is valid only inside
    // an array.
    expected.Kind(RecordKind::Null).Kind(RecordKind::Null).Kind(RecordKind::Null).Int32(6).End();

    const std::string written = WriteObjectGraph(graph);
    ObjectGraph read;

    EXPECT_EQ(written, expected.bytes);
    EXPECT_TRUE(ReadObjectGraph(written, read));
}

TEST(GraphWriterTest, WritesEveryPrimitiveAndReadsItBack) {
    // Many of the numbers lie outside the next narrower type or the signed type of the same width,
    // so a wrong size or sign would change them: -70000 does not fit in 16 bits, and 4'000'000'000
    // does not fit in a signed 32-bit integer.
    const std::vector<GraphValue> values = {
        true,
        std::uint8_t{200},
        U'\u20ac',
        GraphDecimal{"-12.5"},
        0.1,
        std::int16_t{-300},
        std::int32_t{-70000},
        std::int64_t{-5'000'000'000'000},
        std::int8_t{-100},
        1.5f,
        GraphTimeSpan{-36'000'000'000},
        GraphDateTime{0x4000'0000'0000'1234},
        std::uint16_t{65000},
        std::uint32_t{4'000'000'000},
        std::uint64_t{18'000'000'000'000'000'000u},
    };
    auto layout = std::make_shared<ClassLayout>(ClassLayout{.name = "AllTypes"});
    ObjectGraph graph{.root = 1};
    // The object shares the layout, which the loop goes on filling. Names, types and values must
    // grow in step, as a value belongs to the member at the same index.
    GraphClass object{layout, {}};
    for (const GraphValue& value : values) {
        // Each once as a member of its type, and once as a member that may hold anything.
        layout->memberNames.push_back(fmt::format("typed{}", layout->memberNames.size()));
        layout->memberTypes.push_back(MemberType::Of(*PrimitiveTypeOf(value)));
        // The number of names so far serves as the suffix, which keeps names distinct: typed0,
        // boxed1, typed2 and so on.
        layout->memberNames.push_back(fmt::format("boxed{}", layout->memberNames.size()));
        layout->memberTypes.push_back({.kind = MemberType::Kind::Object});
        object.values.insert(object.values.end(), {value, value});
    }
    layout->memberNames.push_back("chars");
    layout->memberTypes.push_back({.kind = MemberType::Kind::PrimitiveArray, .primitive = PrimitiveType::Char});
    object.values.push_back(GraphReference{2});
    graph.objects.emplace(1, std::move(object));
    // The length counts characters, not bytes: in UTF-8 these four take 1, 2, 3 and 4 bytes.
    graph.objects.emplace(2, GraphArray{.lengths = {4},
                                        .elementType = MemberType::Of(PrimitiveType::Char),
                                        .items = {U'A', U'\u00e9', U'\u20ac', U'\U0001f600'}});
    ObjectGraph read;

    const Result result = ReadObjectGraph(WriteObjectGraph(graph), read);

    ASSERT_TRUE(result) << result.error;
    // Ids 1 and 2 can be looked up in the result because the writer numbers the root first and
    // then the array it refers to, which matches the ids chosen above.
    ASSERT_NE(read.Find<GraphClass>(1), nullptr);
    EXPECT_EQ(read.Find<GraphClass>(1)->values, graph.Find<GraphClass>(1)->values);
    EXPECT_EQ(read.Find<GraphArray>(2)->items, graph.Find<GraphArray>(2)->items);
}

}  // namespace
}  // namespace engine
