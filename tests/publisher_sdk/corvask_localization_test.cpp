#include "publisher_sdk/corvask_localization.h"

#include "publisher_sdk/corvask_localization_text.h"
#include "sdk_test.h"

using namespace CorvaskSpace;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Stands in for a UI text.
class FakeText final : public engine::Component {
public:
    std::string text;
};

LocalizationData Row(std::string code) {
    LocalizationData row;
    row.code = std::move(code);
    row.en = "English";
    row.de = "Deutsch";
    row.zh = "Zhongwen";
    row.hi = "Hindi";
    return row;
}

}  // namespace

class CorvaskLocalizationTest : public SdkTest {
protected:
    std::string TextIn(const std::string& languageCode, const std::string& native = "") {
        device->languageCode = languageCode;
        library->localeLanguage = native;
        CorvaskLocalization::Setup({Row("key")});
        return CorvaskLocalization::GetLocalizedText("key");
    }
};

TEST_F(CorvaskLocalizationTest, PicksTheColumnOfTheDeviceLanguage) {
    EXPECT_EQ(TextIn("de"), "Deutsch");
    EXPECT_EQ(TextIn("zh"), "Zhongwen");
    EXPECT_EQ(TextIn("zh-Hans"), "Zhongwen");
    EXPECT_EQ(TextIn("zh-Hant"), "Zhongwen");
    EXPECT_EQ(TextIn("hi", "hi"), "Hindi");
    EXPECT_EQ(TextIn("hi", "en"), "English");
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning), IsEmpty());

    EXPECT_EQ(TextIn("nl"), "English");
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning),
                ElementsAre("Lanugage: Dutch is not supported! Changing to English!"));
}

TEST_F(CorvaskLocalizationTest, FallsBackToEnglishWhereARowHasNoTextForTheLanguage) {
    device->languageCode = "fr";
    LocalizationData row = Row("key");
    LocalizationData later = Row("key");
    later.en = "Last";
    CorvaskLocalization::Setup({row, later});
    EXPECT_EQ(CorvaskLocalization::GetLocalizedText("key"), "Last");

    CorvaskLocalization::OverrideLanguage(CorvaskLanguages::Dutch);
    EXPECT_EQ(CorvaskLocalization::GetLocalizedText("key"), "Last");
}

TEST_F(CorvaskLocalizationTest, FillsPlaceholdersAndWritesOutEscapes) {
    LocalizationData row;
    row.code = "score";
    row.en = R"({1} of {2}\n{1}\tend)";
    CorvaskLocalization::Setup({row});

    EXPECT_EQ(CorvaskLocalization::GetLocalizedText("score", "3"), "3 of {2}\n3\tend");
    EXPECT_EQ(CorvaskLocalization::GetLocalizedText("score", "3", "5"), "3 of 5\n3\tend");
    EXPECT_EQ(CorvaskLocalization::GetLocalizedText("missing"), "NOT FOUND[missing]");
    EXPECT_TRUE(CorvaskLocalization::Statics().keyNotFound);
    EXPECT_TRUE(CorvaskLocalization::NoLocalizationKey("missing"));
}

TEST_F(CorvaskLocalizationTest, TheTextComponentShowsTheTextOrKeepsItsOwn) {
    CorvaskLocalizationText::SetTextAccess(
        {.find = [](engine::Object& object) -> engine::Ref<engine::Component> {
             return object.GetComponent<FakeText>();
         },
         .get = [](engine::Component& text) { return static_cast<FakeText&>(text).text; },
         .set = [](engine::Component& text, const std::string& value) { static_cast<FakeText&>(text).text = value; }});
    LocalizationData row;
    row.code = "play";
    row.en = "Play now";
    CorvaskLocalization::Setup({row});

    for (const auto& [key, expected] : {std::pair("play", "PLAY NOW"), {"gone", "OWN TEXT"}}) {
        const engine::Ref<engine::Object> object = engine::Object::Create("Label");
        object->AddComponent<FakeText>()->text = "own text";
        const engine::Ref<CorvaskLocalizationText> localized = object->AddComponent<CorvaskLocalizationText>();
        localized->key = key;
        localized->textTransformation = TextTransformation::ToUpper;
        RunFrames();
        EXPECT_EQ(object->GetComponent<FakeText>()->text, expected);
    }

    engine::Object::Create("Bare")->AddComponent<CorvaskLocalizationText>()->key = "play";
    RunFrames();
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), ElementsAre("No Text component attached!!"));
}
