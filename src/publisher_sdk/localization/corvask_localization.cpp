#include "publisher_sdk/localization/corvask_localization.h"

#include <algorithm>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "platform/device_info.h"
#include "platform/publisher_library.h"
#include "platform/service.h"

namespace CorvaskSpace {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// The languages that each column feeds.
std::map<CorvaskLanguages, std::string> TextsOf(const LocalizationData& row) {
    using enum CorvaskLanguages;
    const std::pair<const std::optional<std::string>*, std::vector<CorvaskLanguages>> columns[] = {
        {&row.ar, {Arabic}},  {&row.de, {German}},     {&row.en, {English}},
        {&row.fr, {French}},  {&row.it, {Italian}},    {&row.jp, {Japanese}},
        {&row.ko, {Korean}},  {&row.pt, {Portuguese}}, {&row.ru, {Russian}},
        {&row.sp, {Spanish}}, {&row.tr, {Turkish}},    {&row.zh, {Chinese, ChineseTraditional, ChineseSimplified}},
        {&row.hi, {Hindi}}};
    std::map<CorvaskLanguages, std::string> texts;
    for (const auto& [column, languages] : columns) {
        // A language without a text is left out, so that the lookup falls back to English.
        if (!*column) continue;
        for (const CorvaskLanguages language : languages) texts[language] = **column;
    }
    return texts;
}

}  // namespace

CorvaskLocalization::State& CorvaskLocalization::Statics() {
    return engine::LaunchState<State>();
}

CorvaskLanguages CorvaskLocalization::DetectLanguage() {
    const CorvaskLanguages system = SystemLanguageOf(platform::Service<platform::DeviceInfo>::Get().LanguageCode());
    if (system != CorvaskLanguages::Unknown) return system;
    return GetNativeSystemLanguage() == "hi" ? CorvaskLanguages::Hindi : CorvaskLanguages::English;
}

void CorvaskLocalization::Setup(const std::vector<LocalizationData>& localizationDatas) {
    State& state = Statics();
    state.localizationTexts.clear();
    state.currentLanguage = DetectLanguage();
    if (std::ranges::find(state.supportedLanguages, state.currentLanguage) == state.supportedLanguages.end()) {
        engine::Log::Warning("Lanugage: {} is not supported! Changing to English!",
                             LanguageName(state.currentLanguage));
        state.currentLanguage = CorvaskLanguages::English;
    }
    for (const LocalizationData& row : localizationDatas) state.localizationTexts[row.code] = TextsOf(row);
}

std::string CorvaskLocalization::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                                  const std::optional<std::string>& val2,
                                                  const std::optional<std::string>& val3,
                                                  const std::optional<std::string>& val4,
                                                  const std::optional<std::string>& val5) {
    State& state = Statics();
    state.keyNotFound = false;
    const auto entry = state.localizationTexts.find(key);
    if (entry == state.localizationTexts.end()) {
        state.keyNotFound = true;
        return "NOT FOUND[" + key + "]";
    }
    const auto& texts = entry->second;
    auto text = texts.find(state.currentLanguage);
    if (text == texts.end()) text = texts.find(CorvaskLanguages::English);
    std::string result = text == texts.end() ? std::string() : text->second;
    const std::optional<std::string>* values[] = {&val1, &val2, &val3, &val4, &val5};
    for (int index = 0; index < 5; ++index) {
        if (*values[index]) ReplaceAll(result, "{" + std::to_string(index + 1) + "}", **values[index]);
    }
    ReplaceAll(result, "\\n", "\n");
    ReplaceAll(result, "\\t", "\t");
    return result;
}

bool CorvaskLocalization::NoLocalizationKey(const std::string& key) {
    return !Statics().localizationTexts.contains(key);
}

void CorvaskLocalization::OverrideLanguage(CorvaskLanguages language) {
    Statics().currentLanguage = language;
}

std::string CorvaskLocalization::GetNativeSystemLanguage() {
    try {
        return platform::Service<platform::PublisherLibrary>::Get().LocaleLanguage();
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return {};
    }
}

}  // namespace CorvaskSpace
