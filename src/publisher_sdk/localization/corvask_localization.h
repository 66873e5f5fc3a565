#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/localization/corvask_languages.h"
#include "publisher_sdk/remote_config/corvask_remote_json_config.h"

namespace CorvaskSpace {

/// The texts that the remote configuration carries, by key and language, in the device's language.
class CorvaskLocalization {
public:
    struct State {
        CorvaskLanguages currentLanguage = CorvaskLanguages::English;
        /// By key (exact); each key has the languages that its row gave a text for.
        std::map<std::string, std::map<CorvaskLanguages, std::string>> localizationTexts;
        std::vector<CorvaskLanguages> supportedLanguages = {CorvaskLanguages::Arabic,
                                                            CorvaskLanguages::German,
                                                            CorvaskLanguages::English,
                                                            CorvaskLanguages::French,
                                                            CorvaskLanguages::Italian,
                                                            CorvaskLanguages::Japanese,
                                                            CorvaskLanguages::Korean,
                                                            CorvaskLanguages::Portuguese,
                                                            CorvaskLanguages::Russian,
                                                            CorvaskLanguages::Spanish,
                                                            CorvaskLanguages::Turkish,
                                                            CorvaskLanguages::Chinese,
                                                            CorvaskLanguages::ChineseTraditional,
                                                            CorvaskLanguages::ChineseSimplified,
                                                            CorvaskLanguages::Hindi};
        bool keyNotFound = false;  ///< Whether the last lookup missed its key.
    };

    static State& Statics();

    /// Rebuilds the table from the rows, and detects the device's language again.
    static void Setup(const std::vector<LocalizationData>& localizationDatas);
    /// The text in the current language, else in English, with "{1}" to "{5}" replaced by the values that are given,
    /// and "\n" and "\t" written out. "NOT FOUND[key]" for a key that the table lacks.
    static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = {},
                                        const std::optional<std::string>& val2 = {},
                                        const std::optional<std::string>& val3 = {},
                                        const std::optional<std::string>& val4 = {},
                                        const std::optional<std::string>& val5 = {});
    static bool NoLocalizationKey(const std::string& key);
    /// Until the next `Setup`.
    static void OverrideLanguage(CorvaskLanguages language);
    /// The language code of the device's default locale; empty when it cannot be read.
    static std::string GetNativeSystemLanguage();

private:
    static CorvaskLanguages DetectLanguage();
};

}  // namespace CorvaskSpace
