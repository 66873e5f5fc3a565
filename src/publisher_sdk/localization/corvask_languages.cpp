#include "publisher_sdk/localization/corvask_languages.h"

#include <array>
#include <utility>

namespace CorvaskSpace {

namespace {

constexpr std::array<std::string_view, 44> Names = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",    "Hindi"};

constexpr std::pair<std::string_view, CorvaskLanguages> Codes[] = {{"af", CorvaskLanguages::Afrikaans},
                                                                   {"ar", CorvaskLanguages::Arabic},
                                                                   {"eu", CorvaskLanguages::Basque},
                                                                   {"be", CorvaskLanguages::Belarusian},
                                                                   {"bg", CorvaskLanguages::Bulgarian},
                                                                   {"ca", CorvaskLanguages::Catalan},
                                                                   {"cs", CorvaskLanguages::Czech},
                                                                   {"da", CorvaskLanguages::Danish},
                                                                   {"nl", CorvaskLanguages::Dutch},
                                                                   {"en", CorvaskLanguages::English},
                                                                   {"et", CorvaskLanguages::Estonian},
                                                                   {"fo", CorvaskLanguages::Faroese},
                                                                   {"fi", CorvaskLanguages::Finnish},
                                                                   {"fr", CorvaskLanguages::French},
                                                                   {"de", CorvaskLanguages::German},
                                                                   {"el", CorvaskLanguages::Greek},
                                                                   {"he", CorvaskLanguages::Hebrew},
                                                                   {"hu", CorvaskLanguages::Hungarian},
                                                                   {"is", CorvaskLanguages::Icelandic},
                                                                   {"id", CorvaskLanguages::Indonesian},
                                                                   {"it", CorvaskLanguages::Italian},
                                                                   {"ja", CorvaskLanguages::Japanese},
                                                                   {"ko", CorvaskLanguages::Korean},
                                                                   {"lv", CorvaskLanguages::Latvian},
                                                                   {"lt", CorvaskLanguages::Lithuanian},
                                                                   {"nb", CorvaskLanguages::Norwegian},
                                                                   {"nn", CorvaskLanguages::Norwegian},
                                                                   {"no", CorvaskLanguages::Norwegian},
                                                                   {"pl", CorvaskLanguages::Polish},
                                                                   {"pt", CorvaskLanguages::Portuguese},
                                                                   {"ro", CorvaskLanguages::Romanian},
                                                                   {"ru", CorvaskLanguages::Russian},
                                                                   {"sh", CorvaskLanguages::SerboCroatian},
                                                                   {"hr", CorvaskLanguages::SerboCroatian},
                                                                   {"sr", CorvaskLanguages::SerboCroatian},
                                                                   {"sk", CorvaskLanguages::Slovak},
                                                                   {"sl", CorvaskLanguages::Slovenian},
                                                                   {"es", CorvaskLanguages::Spanish},
                                                                   {"sv", CorvaskLanguages::Swedish},
                                                                   {"th", CorvaskLanguages::Thai},
                                                                   {"tr", CorvaskLanguages::Turkish},
                                                                   {"uk", CorvaskLanguages::Ukrainian},
                                                                   {"vi", CorvaskLanguages::Vietnamese},
                                                                   {"zh", CorvaskLanguages::Chinese},
                                                                   {"zh-Hans", CorvaskLanguages::ChineseSimplified},
                                                                   {"zh-Hant", CorvaskLanguages::ChineseTraditional}};

}  // namespace

std::string_view LanguageName(CorvaskLanguages language) {
    const auto index = static_cast<size_t>(language);
    return index < Names.size() ? Names[index] : "Unknown";
}

CorvaskLanguages SystemLanguageOf(const std::string& code) {
    for (const auto& [known, language] : Codes) {
        if (code == known) return language;
    }
    return CorvaskLanguages::Unknown;
}

}  // namespace CorvaskSpace
