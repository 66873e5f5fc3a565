/*
 * Checks the plain wrappers that carry vectors, rotations, colours and dictionaries in and out of
 * JSON. The first test goes through the wrappers in memory, by constructor and by extension
 * function. The other two send a record through the engine's JSON writer and reader, once with
 * good data and once with a repeated key.
 */
#include "helpers/extensions/serializable_values.h"

#include "engine/storage/json_record.h"
#include "helpers/extensions/dictionary_serializable.h"
#include "helpers/extensions/extensions.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::UnorderedElementsAre;

/// A record that keeps a dictionary and the wrapped values, as a save file would.
struct Keeper {
    // This one list serves both writing and reading, so a field added here takes part in both
    // directions. Its order is the order of the fields in the written text.
    void Fields(engine::FieldList& fields) {
        fields.Optional("scores", scores);
        fields.Optional("place", place);
        fields.Optional("tint", tint);
    }

    DictionarySerializable<std::string, int> scores;
    Vector3Serializable place;
    ColorSerializable tint;
};

TEST(SerializableValuesTest, WrappersGiveBackTheValuesTheyWereMadeFrom) {
    EXPECT_EQ(ColorSerializable({0.1f, 0.2f, 0.3f, 0.4f}).ToColor(), (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // Despite its name, this method on the two-part wrapper gives a value that compares with a
    // Vec2.
    EXPECT_EQ(Vector2Serializable(engine::Vec2(1, 2)).ToVector3(), engine::Vec2(1, 2));
    EXPECT_EQ(Vector3Serializable(engine::Vec3(1, 2, 3)).ToVector3(), engine::Vec3(1, 2, 3));
    const engine::Quat turn = engine::AngleAxis(30, engine::Up);
    EXPECT_EQ(QuaternionSerializable(turn).ToQuaternion(), turn);
    EXPECT_EQ(Extensions::ToQuaternionSerializable(turn).w, turn.w);
    EXPECT_EQ(Extensions::ToVector2Serializable(engine::Vec2(5, 6)).y, 6);
    EXPECT_EQ(Extensions::ToVector3Serializable(engine::Vec3(5, 6, 7)).z, 7);
    EXPECT_EQ(Extensions::ToColorSerializable(engine::Color::Black()).a, 1);
}

TEST(SerializableValuesTest, ARecordWritesAndReadsItsDictionaryAsAListOfPairs) {
    Keeper keeper;
    keeper.scores["north"] = 3;
    keeper.place = Vector3Serializable(engine::Vec3(1, 2, 3));
    keeper.tint = ColorSerializable(engine::Color{0.1f, 0.2f, 0.3f, 0.4f});
    const std::string json = engine::ToJson(keeper);
    // The exact text is compared while the dictionary has one entry, so the check does not depend
    // on the order in which pairs are written.
    EXPECT_EQ(json, R"({"scores":{"keyValues":[{"Key":"north","Value":3}]},"place":{"x":1.0,"y":2.0,"z":3.0},)"
                    R"("tint":{"r":0.1,"g":0.2,"b":0.3,"a":0.4}})");

    keeper.scores["south"] = 4;
    Keeper copy;
    ASSERT_TRUE(engine::FromJson(engine::ToJson(keeper), copy).Ok());
    EXPECT_THAT(copy.scores, UnorderedElementsAre(Pair("north", 3), Pair("south", 4)));
    EXPECT_EQ(copy.place.ToVector3(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(copy.tint.ToColor(), (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(SerializableValuesTest, AKeyThatComesTwiceFailsTheReadAndKeepsOnlyThePairsBeforeIt) {
    Keeper keeper;
    const engine::Result result = engine::FromJson(
        R"({"scores":{"keyValues":[{"Key":"a","Value":1},{"Key":"a","Value":2},{"Key":"b","Value":3}]}})", keeper);

    // The first value under a key stays: "a" remains 1, is not overwritten with 2, and "b" is not
    // reached.
    EXPECT_FALSE(result.Ok());
    EXPECT_THAT(result.error, HasSubstr("same key"));
    EXPECT_THAT(keeper.scores, ElementsAre(Pair("a", 1)));
}

}  // namespace
