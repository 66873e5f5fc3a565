#include "publisher_sdk/localization/corvask_localization.h"

#include "publisher_sdk/localization/corvask_localization_text.h"
#include "publisher_sdk/sdk_test.h"

using namespace CorvaskSpace;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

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
    LocalizationData row;
    row.code = "play";
    row.en = "Play now, é";
    CorvaskLocalization::Setup({row});

    for (const auto& [key, expected] : {std::pair("play", "PLAY NOW, É"), {"gone", "OWN TEXT"}}) {
        const engine::Ref<engine::Object> label = Spawn(fmt::format(
            R"({{"name": "Label", "components": {{"RectTransform": {{}}, "Text": {{"text": "own text"}},
                "CorvaskLocalizationText": {{"key": "{}", "textTransformation": "ToUpper"}}}}}})",
            key));
        RunFrames();
        EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), expected);
    }

    Spawn(R"({"name": "Bare", "components": {"CorvaskLocalizationText": {"key": "play"}}})");
    RunFrames();
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), ElementsAre("No Text component attached!!"));
}
