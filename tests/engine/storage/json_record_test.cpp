/*
 * Checks that records turn into JSON text and back through a single Fields method per struct,
 * which names each member to a FieldList and so serves both directions. Filled supplies the values
 * that the writing and round trip tests share, and the defaulted comparisons let a test check all
 * members of a record at once. The remaining tests cover missing and unknown members, wrong types
 * with the path to them, and a field type that cannot be written.
 */
#include "engine/storage/json_record.h"

#include "support/engine_test.h"

namespace engine {
namespace {

enum class Tier { First, Second, Third };

struct Row {
    Tier tier = Tier::First;
    float health = 1;
    std::vector<std::string> tags;

    // The order of these calls is the order of the members in the written text.
    void Fields(FieldList& fields) {
        fields.Optional("tier", tier);
        fields.Optional("health", health);
        fields.Optional("tags", tags);
    }
    bool operator==(const Row&) const = default;
};

struct Settings {
    std::string deviceId;
    float offlineTime = 0;
    int level = 0;
    bool noads = false;
    double revenue = 0;
    Vec3 place{0};
    std::vector<Row> rows;
    std::optional<int> stage;
    std::map<std::string, int> counts;

    void Fields(FieldList& fields) {
        fields.Optional("deviceId", deviceId);
        fields.Optional("offlineTime", offlineTime);
        fields.Optional("level", level);
        fields.Optional("noads", noads);
        fields.Optional("revenue", revenue);
        fields.Optional("place", place);
        fields.Optional("rows", rows);
        fields.Optional("stage", stage);
        fields.Optional("counts", counts);
    }
    bool operator==(const Settings&) const = default;
};

// stage is not set and so stays empty, and the second row holds only defaults; both must still
// appear in the text.
Settings Filled() {
    return {
        .deviceId = "id \"1\" ü",
        .offlineTime = 0.1f,
        .level = -3,
        .noads = true,
        .revenue = 0.000125,
        .place = {1, 2.5f, -3},
        .rows = {{Tier::Third, 1.5f, {"a", "b"}}, {}},
        .counts = {{"b", 2}, {"a", 1}},
    };
}

// The float 0.1 must come out as 0.1, not as its exact double value, which begins 0.100000001.
// Tier::Third is written as 2, and the map sorts its keys, so a comes before b although Filled
// lists b first.
TEST(JsonRecordTest, WritesTheFieldsInTheirOrderWithNumbersForEnumerations) {
    EXPECT_EQ(ToJson(Filled()),
              R"({"deviceId":"id \"1\" ü","offlineTime":0.1,"level":-3,"noads":true,"revenue":0.000125,)"
              R"("place":[1.0,2.5,-3.0],"rows":[{"tier":2,"health":1.5,"tags":["a","b"]},)"
              R"({"tier":0,"health":1.0,"tags":[]}],"stage":null,"counts":{"a":1,"b":2}})");
}

TEST(JsonRecordTest, ReadsBackWhatItWrote) {
    const Settings written = Filled();
    Settings read;
    // The null in the text has to clear this value; with an empty stage, a reader that skips nulls
    // would pass too.
    read.stage = 4;

    EXPECT_TRUE(FromJson(ToJson(written), read).Ok());

    EXPECT_EQ(read, written);
}

TEST(JsonRecordTest, KeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    Settings read;
    // 7 differs from the declared default of 0, which shows that a missing member keeps what the
    // record held before the read.
    read.level = 7;

    const Result result =
        FromJson(R"({"deviceId": "x", "unknown": [1, {}], "rows": [{"tier": 1, "extra": true}]})", read);

    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(read.deviceId, "x");
    EXPECT_EQ(read.level, 7);
    ASSERT_THAT(read.rows, testing::SizeIs(1));
    EXPECT_EQ(read.rows[0], (Row{Tier::Second, 1, {}}));
}

TEST(JsonRecordTest, AWrongTypeFailsWithItsPath) {
    // Paths start at $ for the root and count list items from 0. 1e300 is a valid double but too
    // large for a float, so it fails at its field, while -1e400 is beyond even a double and fails
    // as text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"level": "3"})", "$.level: expected a whole number"},
        {R"({"level": 2.5})", "$.level: expected a whole number"},
        {R"({"offlineTime": 1e300})", "$.offlineTime: expected a number"},
        {R"({"noads": 1})", "$.noads: expected true or false"},
        {R"({"rows": [{}, {"tier": "Second"}]})", "$.rows[1].tier: expected a whole number"},
        {R"({"rows": {"tier": 1}})", "$.rows: expected a list"},
        {R"({"counts": {"a": null}})", "$.counts.a: expected a whole number"},
        {R"([1, 2])", "$: expected a record in braces"},
        {R"({"level": )", "Not JSON"},
        {"", "Not JSON"},
        {R"({"offlineTime": -1e400})", "Not JSON"},
    };
    for (const auto& [text, error] : cases) {
        Settings read;
        EXPECT_THAT(FromJson(text, read).error, testing::HasSubstr(error)) << text;
    }
}

// The two directions fail in different ways: writing throws, while reading returns an error with
// the path.
TEST(JsonRecordTest, AReferenceCannotBeWritten) {
    struct Holder {
        Ref<Object> target;
        void Fields(FieldList& fields) { fields.Optional("target", target); }
    };
    Holder holder;

    EXPECT_THROW(ToJson(holder), std::logic_error);
    EXPECT_THAT(FromJson(R"({"target": "Lamp"})", holder).error, testing::HasSubstr("$.target"));
}

}  // namespace
}  // namespace engine
