/*
 * Checks that save records are filled from a serialised graph only when its classes, library,
 * value types and references fit. ReadRecord starts from bytes, while ReadRecordGraph starts from
 * a graph in memory and reaches the record through RecordAccess; both are told which library the
 * classes must come from. The tests load samples and two layouts built by hand, then take a good
 * graph, change one thing in it and look for the path and reason in the error. Object, Items and
 * Rename find and alter the parts to change.
 */
#include "engine/storage/object_graph/record_reader.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/object_graph/graph_bytes.h"
#include "engine/storage/object_graph/record_writer.h"
#include "engine/storage/object_graph/save_records.h"

namespace engine {
namespace {

using SaveLoadSystem::SaveData;
using SaveLoadSystem::SettingsData;

// The full name of a list's class contains the class and library of its items, so it is built from
// both and compared as a whole.
const std::string listName = ListClassName("WeaponData", gameLibrary);

TEST(RecordReaderTest, LoadsTheSamplesWithTheValuesTheyHold) {
    SaveData fiveWeapons;
    SaveData fresh;
    // fresh starts out with other values than the file holds, so the read has to replace the coins
    // and empty the list of weapons, not add to them.
    fresh.Resources.Coins = 5;
    fresh.Progress.WeaponData = {{7}};
    SettingsData settings;

    EXPECT_TRUE(ReadRecord(SampleSave("game-five-weapons.dat"), gameLibrary, fiveWeapons));
    EXPECT_TRUE(ReadRecord(SampleSave("game-fresh.dat"), gameLibrary, fresh));
    EXPECT_TRUE(ReadRecord(SampleSave("settings-muted.dat"), gameLibrary, settings));

    EXPECT_EQ(fiveWeapons, FiveWeaponsSave());
    EXPECT_EQ(fresh, SaveData{});
    EXPECT_EQ(settings, MutedSettings());
}

// Ids out of order and negative; the array before everything, its weapons nested in it, of a class without member
// types and then reusing it; Resources nested in the root, Progress after it, and the list between them referring
// back to the array; the three kinds of nulls.
std::string NestedLayout() {
    GraphBytes out;
    out.Header(-7).Library(40, gameLibrary);
    // The six slots are filled by two weapons, a run of two nulls, a run of one and a single null.
    out.Kind(RecordKind::ArraySingleObject).Int32(900).Int32(6);
    // This kind of record gives member names but no types, so each value after it has to bring its
    // own, which Int32Member and BooleanMember write in front of the value.
    out.Class(RecordKind::ClassWithMembers, 31, "WeaponData", "WeaponType", "WeaponLevel", "ShardAmount", "IsUnlocked")
        .Int32(40);
    out.Int32Member(2).Int32Member(5).Int32Member(14).BooleanMember(true);
    // Weapon 32 takes its layout from object 31 and so gives nothing but its id and its values.
    out.Kind(RecordKind::ClassWithId).Int32(32).Int32(31);
    out.Int32Member(4).Int32Member(9).Int32Member(28).BooleanMember(false);
    out.Kind(RecordKind::NullRun).Int32(2).Kind(RecordKind::NullRun256).Byte(1).Kind(RecordKind::Null);

    out.Class(RecordKind::ClassWithMembersAndTypes, -7, "SaveLoadSystem.SaveData", "Resources", "Progress");
    out.Byte(4)
        .Byte(4)
        .String("SaveLoadSystem.ResourcesData")
        .Int32(40)
        .String("SaveLoadSystem.ProgressData")
        .Int32(40);
    out.Int32(40);
    out.Class(RecordKind::ClassWithMembersAndTypes, 12, "SaveLoadSystem.ResourcesData", "Coins").Byte(0).Byte(8);
    // 40 is the library of the class and 77 the value of Coins, which stands bare because the
    // layout has given its type. The whole record is the value of the root's first member.
    out.Int32(40).Int32(77);
    // The root's second member, Progress, points ahead to a record that comes only after the list.
    out.Reference(5000);

    out.Class(RecordKind::SystemClassWithMembers, 6, listName, "_items", "_size", "_version");
    // The count of 2, not the array's six slots, decides how many weapons are read, so the nulls
    // behind them are not touched.
    out.Reference(900).Int32Member(2).Int32Member(11);

    out.Class(RecordKind::ClassWithMembersAndTypes, 5000, "SaveLoadSystem.ProgressData", "Level", "CompleteLevels",
              "WeaponData");
    out.Byte(0).Byte(0).Byte(3).Byte(8).Byte(8).String(listName).Int32(40);
    out.Int32(4).Int32(2).Reference(6);
    return out.End().bytes;
}

// The library after the records that name it; members missing, unknown or in another order; a general array.
std::string SparseLayout() {
    GraphBytes out;
    out.Header(1);
    out.Class(RecordKind::ClassWithMembersAndTypes, 1, "SaveLoadSystem.SaveData", "Progress");
    // The first 3 is the library of the member's class, the second that of SaveData itself.
    out.Byte(4).String("SaveLoadSystem.ProgressData").Int32(3).Int32(3).Reference(2);
    out.Library(3, gameLibrary);

    out.Class(RecordKind::ClassWithMembersAndTypes, 2, "SaveLoadSystem.ProgressData", "CompleteLevels", "WeaponData",
              "Unknown");
    out.Byte(0).Byte(3).Byte(1).Byte(8).String(listName).Int32(3);
    // The text in the unknown member must still be read in full, or the records after it would be
    // taken from the wrong place.
    out.Int32(6).Reference(4).Kind(RecordKind::String).Int32(9).String("ignored");

    out.Kind(RecordKind::BinaryArray).Int32(8).Byte(0).Int32(1).Int32(3).Byte(4).String("WeaponData").Int32(3);
    out.Class(RecordKind::ClassWithMembersAndTypes, 20, "WeaponData", "IsUnlocked", "WeaponType");
    // IsUnlocked comes before WeaponType here, so values have to be matched by name. The weapon
    // reads as type 3 and unlocked, while its level of 1 and shard amount of 0 are the record's
    // defaults.
    out.Byte(0).Byte(0).Byte(1).Byte(8).Int32(3).Byte(1).Int32(3);
    out.Kind(RecordKind::NullRun256).Byte(2);

    out.Class(RecordKind::SystemClassWithMembersAndTypes, 4, listName, "_items", "_size", "_version");
    out.Byte(4).Byte(0).Byte(0).String("WeaponData[]").Int32(3).Byte(8).Byte(8);
    // The count of 1 stops the read before the two nulls in array 8.
    out.Reference(8).Int32(1).Int32(1);
    return out.End().bytes;
}

TEST(RecordReaderTest, ReadsOtherLayoutsOfTheGraph) {
    SaveData nested;
    SaveData sparse;
    // SparseLayout has neither Resources nor Level, so 55 and 9 must still be there after the
    // read.
    sparse.Resources.Coins = 55;
    sparse.Progress.Level = 9;

    const Result nestedResult = ReadRecord(NestedLayout(), gameLibrary, nested);
    const Result sparseResult = ReadRecord(SparseLayout(), gameLibrary, sparse);

    EXPECT_TRUE(nestedResult) << nestedResult.error;
    EXPECT_EQ(nested, (SaveData{{77}, {4, 2, {{2, 5, 14, true}, {4, 9, 28, false}}}}));
    EXPECT_TRUE(sparseResult) << sparseResult.error;
    EXPECT_EQ(sparse, (SaveData{{55}, {9, 6, {{3, 1, 0, true}}}}));
}

// Both records start out filled, so a read that cleared its target before failing would be
// noticed.
TEST(RecordReaderTest, AnotherRootClassFailsAndLeavesTheRecordAsItWas) {
    SettingsData settings = MutedSettings();
    SaveData save = FiveWeaponsSave();

    const Result asSettings = ReadRecord(SampleSave("game-fresh.dat"), gameLibrary, settings);
    const Result asSave = ReadRecord(SampleSave("settings-muted.dat"), gameLibrary, save);

    EXPECT_THAT(asSettings.error, testing::HasSubstr("expected a SaveLoadSystem.SettingsData, found "
                                                     "SaveLoadSystem.SaveData"));
    EXPECT_THAT(asSave.error, testing::HasSubstr("found SaveLoadSystem.SettingsData"));
    EXPECT_EQ(settings, MutedSettings());
    EXPECT_EQ(save, FiveWeaponsSave());
}

// Passes over the first skip objects of the class; the count goes down only on a match, because
// the && stops earlier when the name differs. The cases take skip 2 to be WeaponData[2], which
// relies on the graph holding the weapons in list order.
GraphClass& Object(ObjectGraph& graph, std::string_view className, int skip = 0) {
    for (auto& [id, object] : graph.objects) {
        auto* instance = std::get_if<GraphClass>(&object);
        if (instance && instance->Name() == className && skip-- == 0) return *instance;
    }
    throw std::logic_error("no such object");
}

// Takes the first array it meets, so the cases rely on that being the array of weapons.
GraphArray& Items(ObjectGraph& graph) {
    for (auto& [id, object] : graph.objects) {
        if (auto* array = std::get_if<GraphArray>(&object)) return *array;
    }
    throw std::logic_error("no array");
}

// The layout is constant and may be shared with other objects, so the new name goes into a copy;
// renaming one weapon leaves the class of the others alone.
void Rename(GraphClass& object, std::string name) {
    auto layout = std::make_shared<ClassLayout>(*object.layout);
    layout->name = std::move(name);
    object.layout = std::move(layout);
}

TEST(RecordReaderTest, ReadsNoOtherClassNorLibraryNorTypeNorAnObjectTwice) {
    using Change = std::function<void(ObjectGraph&)>;
    // Values are changed by position in the layout: 0 is Coins in the resources, 3 is IsUnlocked
    // in a weapon, 1 is the count in the list and 1 is Progress in the root. Of the two cases that
    // reach an object twice, one lists the first weapon again, and the other points Progress back
    // at the root, a loop that must end in an error.
    const std::pair<Change, const char*> cases[] = {
        {[](ObjectGraph& graph) { graph.libraries.begin()->second = "Parapet, Version=1.0.0.0"; },
         "SaveLoadSystem.SaveData: expected a SaveLoadSystem.SaveData, found one from Parapet, Version=1.0.0.0"},
        {[](ObjectGraph& graph) { Rename(Object(graph, "SaveLoadSystem.ResourcesData"), "Cheat.Payload"); },
         "SaveData.Resources: expected a SaveLoadSystem.ResourcesData, found Cheat.Payload"},
        {[](ObjectGraph& graph) { Rename(Object(graph, "WeaponData", 2), "System.Object"); },
         "Progress.WeaponData[2]: expected a WeaponData, found System.Object"},
        {[](ObjectGraph& graph) { Rename(Object(graph, listName), "System.Collections.ArrayList"); },
         "Progress.WeaponData: expected a System.Collections.Generic.List`1[[WeaponData, Parapet"},
        {[](ObjectGraph& graph) { Object(graph, "SaveLoadSystem.ResourcesData").values[0] = true; },
         "SaveData.Resources.Coins: expected a 32-bit integer"},
        {[](ObjectGraph& graph) { Object(graph, "WeaponData", 1).values[3] = std::int32_t{1}; },
         "WeaponData[1].IsUnlocked: expected a boolean"},
        {[](ObjectGraph& graph) { Object(graph, listName).values[1] = std::int32_t{9}; },
         "Progress.WeaponData: a count of 9 in an array of 8"},
        {[](ObjectGraph& graph) { Object(graph, listName).values[1] = std::int32_t{-1}; }, "a list without a count"},
        {[](ObjectGraph& graph) {
             // The text is added under an id of its own so that the reference leads to a real
             // object of the wrong kind; without it the error would be about a missing object.
             graph.objects.emplace(500, GraphString{"items"});
             Object(graph, listName).values[0] = GraphReference{500};
         },
         "Progress.WeaponData: a list whose items are not an array"},
        {[](ObjectGraph& graph) { Items(graph).items[1] = GraphNull{}; }, "WeaponData[1]: expected a reference"},
        {[](ObjectGraph& graph) { Items(graph).items[4] = Items(graph).items[0]; }, "is reached twice"},
        {[](ObjectGraph& graph) { Object(graph, "SaveLoadSystem.SaveData").values[1] = GraphReference{graph.root}; },
         "is reached twice"},
        {[](ObjectGraph& graph) { Object(graph, "SaveLoadSystem.SaveData").values[1] = GraphReference{404}; },
         "SaveData.Progress: object 404 is missing"},
    };
    for (const auto& [change, error] : cases) {
        SaveData save = FiveWeaponsSave();
        // Each case gets a new graph, so changes do not add up. It goes straight to
        // ReadRecordGraph without becoming bytes, which puts the checks on the record to the test
        // and not those of the byte reader.
        ObjectGraph graph = MakeRecordGraph(RecordAccess::Of(save), gameLibrary);
        change(graph);
        SaveData read;

        EXPECT_THAT(ReadRecordGraph(graph, gameLibrary, RecordAccess::Of(read)).error, testing::HasSubstr(error));
    }
}

}  // namespace
}  // namespace engine
