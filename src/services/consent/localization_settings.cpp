/*
 * Loads the translation table, picks the column that best fits a language and hands out its texts
 * by id. Created reads and checks the table once; SetLanguage then copies the chosen column into
 * currentTranslations, from which Get and SetLabel serve. The first column holds the ids and the
 * others one language each, with the code in brackets in the header. A missing or malformed table
 * switches the whole component to the built-in English texts, so the lookups work the same either
 * way.
 */
#include "services/consent/localization_settings.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/core/log.h"
#include "platform/host/device_locale.h"
#include "platform/scene/type.h"
#include "platform/storage/resources.h"
#include "platform/ui/text.h"
#include "services/consent/csv_file_reader.h"

void FontOverride::Describe(Type<FontOverride>& type) {
    type.Field("LanguageCode", &FontOverride::LanguageCode).Field("Font", &FontOverride::Font);
}

void LocalizationSettings::Describe(Type<LocalizationSettings>& type) {
    type.Base<Component>()
        .Field("LocalizationCsv", &LocalizationSettings::LocalizationCsv)
        .Field("FontOverrides", &LocalizationSettings::FontOverrides)
        .Property("CurrentLanguageCode", [](const LocalizationSettings& s) { return s.CurrentLanguageCode; })
        .Property("CurrentTranslatedLanguage",
                  [](const LocalizationSettings& s) { return s.CurrentTranslatedLanguage; })
        .Property("malformed", &LocalizationSettings::malformed);
}

// Stands in for the whole table, so it needs every id the pop-up asks for; an id missing here
// would give an empty label and a logged error.
const std::map<std::string, std::string>& LocalizationSettings::BuiltInEnglish() {
    static const std::map<std::string, std::string> english{
        {"gdpr_title", "Your privacy"},
        {"gdpr_message",
         "Quillmoor notes how you play in a file on this device, whatever you answer, and sends nothing anywhere. "
         "Its house adverts are the same either way. Do you allow tracking? Here your answer is only kept and "
         "changes nothing else."},
        {"gdpr_age_consent_message", "By answering you confirm that you are 16 or older."},
        {"gdpr_privacy_button", "Privacy policy"},
        {"gdpr_allow_button", "Allow"},
        {"gdpr_dontallow_button", "Don't allow"},
    };
    return english;
}

void LocalizationSettings::Created() { ReadCsv(); }

void LocalizationSettings::ReadCsv() {
    csvHeaders.clear();
    csvRows.clear();
    const std::optional<std::string> text = Resources::LoadText(LocalizationCsv);
    if (!text) {
        Log::Error("[GdprLocalization] the translation table " + LocalizationCsv + " is missing");
        // Marks the table as unusable, so that UpdateCurrentTranslations does not index the empty
        // header list.
        malformed_ = true;
        return;
    }
    ReadCsvText(*text);
}

void LocalizationSettings::ReadCsvText(const std::string& text) {
    csvHeaders.clear();
    csvRows.clear();
    std::istringstream stream(text);
    CsvFileReader reader(stream, EmptyLineBehavior::Ignore);
    // The first row that is not empty is the header. A text without one leaves the headers empty,
    // which Problem reports.
    if (reader.ReadRow(&csvHeaders)) reader.ReadAll(&csvRows);
    const std::string problem = Problem();
    malformed_ = !problem.empty();
    if (malformed_) Log::Error("[GdprLocalization] the translation table is malformed: " + problem);
}

// Returns the first problem found, or an empty string for a usable table. What it checks is what
// lets UpdateCurrentTranslations index without bounds checks: at least one language column, and
// rows as wide as the header.
std::string LocalizationSettings::Problem() const {
    if (csvHeaders.size() < 2) return "it has no header row with a language";
    std::set<std::string> ids;
    for (size_t row = 0; row < csvRows.size(); ++row) {
        const std::vector<std::string>& cells = csvRows[row];
        // Rows without an id are passed over here whatever their width; UpdateCurrentTranslations
        // skips the same rows and so never indexes them.
        if (cells.empty() || cells[0].empty()) continue;
        if (!ids.insert(cells[0]).second) return "the id " + cells[0] + " comes twice";
        if (cells.size() != csvHeaders.size())
            return "the row of " + cells[0] + " has " + std::to_string(cells.size()) + " cells, not " +
                   std::to_string(csvHeaders.size());
    }
    return {};
}

void LocalizationSettings::SetLanguage(std::string languageCode) {
    if (languageCode.empty()) languageCode = GetSystemRegionCode();
    CurrentLanguageCode = std::move(languageCode);
    UpdateCurrentTranslations();
}

void LocalizationSettings::UpdateCurrentTranslations() {
    currentTranslations.clear();
    // A table that failed the check is not used in part: even its good rows give way to the
    // built-in texts.
    if (malformed_) {
        CurrentTranslatedLanguage = "English [en]";
        currentTranslations = BuiltInEnglish();
        return;
    }
    const int column = FindIndexOfClosestLanguageMatch(CurrentLanguageCode);
    CurrentTranslatedLanguage = csvHeaders[column];
    for (const std::vector<std::string>& row : csvRows)
        if (!row.empty() && !row[0].empty()) currentTranslations[row[0]] = row[column];
}

// Tries the full code, then the code without its last part, then the first language. For pt_BR it
// looks for [pt-BR], then [pt], then takes column 1. Just one part is removed, so zh-Hant-TW is
// tried as zh-Hant but not as zh.
int LocalizationSettings::FindIndexOfClosestLanguageMatch(std::string code) const {
    std::ranges::replace(code, '_', '-');
    auto find = [this](const std::string& wanted) -> std::optional<int> {
        // The brackets are part of the search, so en does not match a header with [en-GB].
        for (size_t i = 0; i < csvHeaders.size(); ++i)
            if (csvHeaders[i].find("[" + wanted + "]") != std::string::npos) return static_cast<int>(i);
        return std::nullopt;
    };
    if (auto exact = find(code)) return *exact;
    if (const size_t dash = code.rfind('-'); dash != std::string::npos)
        if (auto shorter = find(code.substr(0, dash))) return *shorter;
    Log::Info("[GdprLocalization] Locale header [" + code +
              "] not found in translations file. Fallback to first language.");
    // Column 0 holds the ids, so the first language is column 1, which Problem has made sure
    // exists.
    return 1;
}

// An unknown id is logged and gives an empty text, so the caller carries on with a blank label.
std::string LocalizationSettings::Get(const std::string& id) const {
    auto it = currentTranslations.find(id);
    if (it != currentTranslations.end()) return it->second;
    Log::Error("[GdprLocalization] Failed to get translations for id (" + id + "), CurrentLocale (" +
               CurrentLanguageCode + ")");
    return {};
}

// One entry may list several codes: "ja, ko" loses its blanks and is compared as ja and then ko.
// The first entry that matches wins. The pointer refers into FontOverrides and holds until that
// list changes.
const FontOverride* LocalizationSettings::GetFontOverride() const {
    for (const FontOverride& entry : FontOverrides) {
        std::string codes = entry.LanguageCode;
        std::erase_if(codes, [](char c) { return c == ' ' || c == '\t'; });
        std::istringstream list(codes);
        for (std::string code; std::getline(list, code, ',');)
            if (code == CurrentLanguageCode) return &entry;
    }
    return nullptr;
}

// A label that is not set is skipped, and without a matching override the label keeps the font it
// has.
void LocalizationSettings::SetLabel(Text* label, const std::string& id) const {
    if (!label) return;
    label->SetText(Get(id));
    if (const FontOverride* entry = GetFontOverride()) label->font = entry->Font;
}

// Language de with country AT gives de-AT; without a country it is just de, as a trailing dash
// would match no header.
std::string LocalizationSettings::GetSystemRegionCode() {
    const DeviceLocale::Locale locale = DeviceLocale::Preferred();
    return locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
}

std::string LocalizationSettings::GetSystemLanguageCode() { return DeviceLocale::Preferred().language; }
