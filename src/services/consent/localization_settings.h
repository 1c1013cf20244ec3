#pragma once
// The consent pop-up's own small translation service. It reads its table (LocalizationCsv, a text resource: a header
// row whose language columns name their code in square brackets, "[de]", "[pt-BR]", then one row per text) once when
// it is created, and picks the column for a language code: the exact code, then the code without its last part, then
// the first language. A malformed table (no header, a repeated id, a row without exactly one cell per column) is
// reported and the pop-up falls back to its built-in English.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Text;

struct FontOverride {
    static void Describe(Type<FontOverride>& type);
    /// One or more language codes separated by commas; blanks are ignored.
    std::string LanguageCode;
    std::string Font;
};

class LocalizationSettings : public Component {
public:
    static void Describe(Type<LocalizationSettings>& type);

    /// The resource path of the table.
    std::string LocalizationCsv;
    std::vector<FontOverride> FontOverrides;

    std::string CurrentLanguageCode;
    std::string CurrentTranslatedLanguage;
    std::vector<std::string> csvHeaders;
    std::vector<std::vector<std::string>> csvRows;

    void ReadCsv();
    /// Reads a table from its text (for tests; ReadCsv reads LocalizationCsv).
    void ReadCsvText(const std::string& text);
    /// An empty code takes the device's.
    void SetLanguage(std::string languageCode);
    void UpdateCurrentTranslations();
    int FindIndexOfClosestLanguageMatch(std::string code) const;
    std::string Get(const std::string& id) const;
    const FontOverride* GetFontOverride() const;
    void SetLabel(Text* label, const std::string& id) const;

    /// Whether the table was found malformed; its texts are then the built-in English.
    bool malformed() const { return malformed_; }

    /// The device locale: its language with its country ("de-AT"), and its language alone.
    static std::string GetSystemRegionCode();
    static std::string GetSystemLanguageCode();

    /// The six texts in English, used when the table is malformed.
    static const std::map<std::string, std::string>& BuiltInEnglish();

    void Created() override;

private:
    /// Why the table cannot be used; empty when it can.
    std::string Problem() const;

    std::map<std::string, std::string> currentTranslations;
    bool malformed_ = false;
};
