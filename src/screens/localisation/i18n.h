#pragma once
// The localisation manager: the current language, the table of texts (read once from a comma-separated text
// resource when the manager is created), key look-ups with the built-in English texts behind them, the font family
// of each language, and an event after every change of language. A global manager on the singletons object.

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "platform/core/event.h"
#include "screens/localisation/device_language.h"
#include "screens/localisation/localization_csv_parser.h"
#include "screens/localisation/text_format.h"

class i18n : public Singleton<i18n> {
public:
    /// A language and the font family its texts are drawn in.
    struct LanguageFont {
        static void Describe(Type<LanguageFont>& type);
        DeviceLanguage language = DeviceLanguage::English;
        std::string font;
    };

    static void Describe(Type<i18n>& type);

    /// The text of a key in the current language: the table's text (a language's empty cell reads the row's
    /// English), else the built-in English text, else empty with a warning. Empty for an empty key, quietly; the
    /// built-in text when no manager is alive.
    static std::string GetString(const std::string& key);
    /// The text of a key with its placeholders filled. A text whose placeholders do not fit the parameters is shown
    /// as it stands, and the mismatch logged as an error naming the key.
    static std::string GetString(const std::string& key, const TextParams& params);
    /// Fills a looked-up text; as GetString with parameters, for callers that hold the text already.
    static std::string Format(const std::string& key, const std::string& text, const TextParams& params);

    /// Makes a language current and raises onLanguageChange; nothing when it already is.
    void SetLanguage(DeviceLanguage language);
    /// The language after the current one in `languageFonts` (the first when the current one is not there).
    void NextLanguage();
    DeviceLanguage language() const { return language_; }

    /// The font family of the current language (the fallback while no manager is alive).
    static std::string font();
    static std::string GetFontForLanguage(DeviceLanguage language);

    /// The language the game starts in: the stored "language" preference, else the device's language when the table
    /// has it, else English.
    static DeviceLanguage StartLanguage();

    static inline Event<> onLanguageChange;

    void Created() override;
    void Frame() override;
    void Destroyed() override;

    std::string fallbackFont = "Play";
    std::vector<LanguageFont> languageFonts;
    /// A key that cycles the language, by name ("L"); empty for none.
    std::string testKey;
    /// The table's text resource.
    std::string csvFile = "text/localisation.csv";

    const LocalizationCSVParser* parser() const { return csvParser ? &*csvParser : nullptr; }

private:
    std::optional<LocalizationCSVParser> csvParser;
    DeviceLanguage language_ = static_cast<DeviceLanguage>(0);
};
