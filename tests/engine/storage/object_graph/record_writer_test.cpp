/*
 * Checks the record writer from two sides: its output must equal sample files byte for byte, and a
 * save that it writes must read back equal. The round trip also parses the same bytes as a plain
 * object graph, because the length of the stored array is not visible in the record that comes
 * back.
 */
#include "engine/storage/object_graph/record_writer.h"

#include <gtest/gtest.h>

#include "engine/storage/object_graph/record_reader.h"
#include "engine/storage/object_graph/save_records.h"

namespace engine {
namespace {

using SaveLoadSystem::SaveData;

TEST(RecordWriterTest, WritesTheSamplesByteForByte) {
    EXPECT_EQ(WriteRecord(FiveWeaponsSave(), gameLibrary), SampleSave("game-five-weapons.dat"));
    EXPECT_EQ(WriteRecord(SaveData{}, gameLibrary), SampleSave("game-fresh.dat"));
    EXPECT_EQ(WriteRecord(MutedSettings(), gameLibrary), SampleSave("settings-muted.dat"));
}

// Gives the length of the first array met, so it suits saves with a single list. An empty array
// and no array both give 0.
std::size_t ArrayLength(const std::string& bytes) {
    ObjectGraph graph;
    EXPECT_TRUE(ReadObjectGraph(bytes, graph));
    for (const auto& [id, object] : graph.objects) {
        if (const auto* array = std::get_if<GraphArray>(&object)) return array->items.size();
    }
    return 0;
}

TEST(RecordWriterTest, ReadsBackWhatItWroteWithTheListGrownFromFourByDoubling) {
    // Pairs of entry count and stored length: 5 entries outgrow 4 and take 8, and 33 pass through
    // 8, 16 and 32 to 64.
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {9, 16}, {33, 64}};
    for (const auto& [count, capacity] : cases) {
        SaveData written = FiveWeaponsSave();
        written.Progress.Level = -4;
        written.Progress.WeaponData.clear();
        for (int i = 0; i < count; ++i) written.Progress.WeaponData.push_back({i, i + 2, 3 * i, i % 3 == 1});
        const std::string bytes = WriteRecord(written, gameLibrary);
        SaveData read;
        // A leftover entry in the target: a reader that appended to the list instead of replacing
        // it would fail the comparison.
        read.Progress.WeaponData = {{8}};

        const Result result = ReadRecord(bytes, gameLibrary, read);

        EXPECT_TRUE(result) << count << ": " << result.error;
        EXPECT_EQ(read, written) << count;
        EXPECT_EQ(ArrayLength(bytes), capacity) << count;
    }
}

}  // namespace
}  // namespace engine
