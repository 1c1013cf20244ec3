/*
 * Keeps the current language and answers text and font look-ups for it. Creation picks the
 * starting language and then reads the table; after that, SetLanguage is the one way the language
 * changes, and its event tells listeners to read their texts again. The static look-ups go through
 * the live instance and fall back to built-in values when there is none.
 */
#include "screens/localisation/i18n.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/scene/type.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "screens/localisation/default_strings.h"

void i18n::LanguageFont::Describe(Type<LanguageFont>& type) {
    type.Field("language", &LanguageFont::language).Field("font", &LanguageFont::font);
}

void i18n::Describe(Type<i18n>& type) {
    type.Base<Singleton<i18n>>()
        .Field("fallbackFont", &i18n::fallbackFont)
        .Field("languageFonts", &i18n::languageFonts)
        .Field("testKey", &i18n::testKey)
        .Field("csvFile", &i18n::csvFile)
        .Property("language", &i18n::language, &i18n::SetLanguage)
        .Action("NextLanguage", &i18n::NextLanguage);
}

void i18n::Created() {
    Singleton<i18n>::Created();
    // A second manager stops here, so it neither changes the language nor raises the event, and
    // its parser stays empty.
    if (instance() != this) return;
    SetLanguage(StartLanguage());
    csvParser.emplace();
    if (std::optional<std::string> table = Resources::LoadText(csvFile))
        csvParser->ParseData(*table);
    else
        Log::Error("[i18n] there is no localisation table at " + csvFile);
}

void i18n::Frame() {
    if (testKey.empty()) return;
    if (std::optional<Key> key = KeyFromName(testKey); key && Input::GetKeyDown(*key)) NextLanguage();
}

// Look-ups that still reach this manager afterwards find no parser and read the built-in English.
void i18n::Destroyed() { csvParser.reset(); }

DeviceLanguage i18n::StartLanguage() {
    // A stored choice wins over the device and is taken as it stands; only the device's language
    // is checked against the table's columns.
    if (Preferences::HasKey("language"))
        return static_cast<DeviceLanguage>(Preferences::GetInt("language", static_cast<int>(DeviceLanguage::English)));
    DeviceLanguage device = DeviceLanguages::OfDevice();
    return LocalizationCSVParser::IsSystemLanguageSupported(device) ? device : DeviceLanguage::English;
}

std::string i18n::GetString(const std::string& key) {
    if (key.empty()) return {};
    std::string text;
    bool found = false;
    if (i18n* manager = instance(); manager && manager->csvParser) {
        found = manager->csvParser->TryGetString(manager->language_, key, text);
        // An untranslated cell reads the row's English rather than nothing.
        if (found && text.empty() && manager->language_ != DeviceLanguage::English)
            manager->csvParser->TryGetString(DeviceLanguage::English, key, text);
    }
    // Only a key the table did not answer gets here. One it answered with empty text keeps that
    // text and ends in the warning below.
    if (!found)
        if (const std::string* english = DefaultStrings::Find(key)) text = *english;
    if (text.empty()) Log::Warning("i18n.GetString() returning an empty string for key: " + key);
    return text;
}

std::string i18n::GetString(const std::string& key, const TextParams& params) {
    return Format(key, GetString(key), params);
}

// The key serves only to name the text in the error; the text itself is never looked up here.
std::string i18n::Format(const std::string& key, const std::string& text, const TextParams& params) {
    std::string error;
    if (std::optional<std::string> filled = TextFormat::Format(text, params, &error)) return *filled;
    Log::Error("[i18n] the text of \"" + key + "\" does not fit its parameters (" + error + "); shown as it stands");
    return text;
}

void i18n::SetLanguage(DeviceLanguage language) {
    if (language == language_) return;
    // Set before the log line and the event, since font() and the listeners' look-ups read the
    // current language from here. The choice is not written to the preferences in this method.
    language_ = language;
    Log::Info("Setting language: " + DeviceLanguages::Name(language) + ", using font: " + font());
    onLanguageChange.Raise();
}

void i18n::NextLanguage() {
    if (languageFonts.empty()) return;
    // Stays -1 when the current language is not in the list, so that the step below lands on entry
    // 0.
    int index = -1;
    for (size_t i = 0; i < languageFonts.size(); ++i)
        if (languageFonts[i].language == language_) {
            index = static_cast<int>(i);
            break;
        }
    int count = static_cast<int>(languageFonts.size());
    // Wraps round the end: with three entries, index 2 gives 3 % 3 = 0 and index -1 gives 0. With
    // a single entry that is already current, SetLanguage does nothing.
    SetLanguage(languageFonts[static_cast<size_t>(((index + 1) % count + count) % count)].language);
}

std::string i18n::font() {
    i18n* manager = instance();
    return manager ? GetFontForLanguage(manager->language_) : std::string("Play");
}

std::string i18n::GetFontForLanguage(DeviceLanguage language) {
    i18n* manager = instance();
    if (!manager) return "Play";
    for (const LanguageFont& entry : manager->languageFonts)
        if (entry.language == language && !entry.font.empty()) return entry.font;
    // Reached by a language with no entry, and by one whose entry leaves the font name empty.
    return manager->fallbackFont;
}
