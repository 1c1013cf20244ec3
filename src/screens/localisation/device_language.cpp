/*
 * Translates the device's locale codes into the game's language numbers, and those numbers back
 * into names for logs. OfDevice reads the preferred locale and hands its two codes to FromLocale,
 * which holds all the matching rules and keeps no state.
 */
#include "screens/localisation/device_language.h"

#include <string>

#include "platform/host/device_locale.h"

std::string DeviceLanguages::Name(DeviceLanguage language) {
    for (const auto& [name, value] : EnumNames<DeviceLanguage>::values)
        if (value == language) return std::string(name);
    // A number with no name, such as 99, prints as "99", so a log line still shows what was set.
    return std::to_string(static_cast<int>(language));
}

DeviceLanguage DeviceLanguages::FromLocale(std::string_view language, std::string_view country) {
    // Several codes may share one language: "nb", "nn" and "no" are all Norwegian, and "sh", "hr"
    // and "sr" all SerboCroatian.
    static constexpr std::pair<std::string_view, DeviceLanguage> codes[] = {
        {"af", DeviceLanguage::Afrikaans},     {"ar", DeviceLanguage::Arabic},
        {"eu", DeviceLanguage::Basque},        {"be", DeviceLanguage::Belarusian},
        {"bg", DeviceLanguage::Bulgarian},     {"ca", DeviceLanguage::Catalan},
        {"cs", DeviceLanguage::Czech},         {"da", DeviceLanguage::Danish},
        {"nl", DeviceLanguage::Dutch},         {"en", DeviceLanguage::English},
        {"et", DeviceLanguage::Estonian},      {"fo", DeviceLanguage::Faroese},
        {"fi", DeviceLanguage::Finnish},       {"fr", DeviceLanguage::French},
        {"de", DeviceLanguage::German},        {"el", DeviceLanguage::Greek},
        {"he", DeviceLanguage::Hebrew},        {"hu", DeviceLanguage::Hungarian},
        {"is", DeviceLanguage::Icelandic},     {"id", DeviceLanguage::Indonesian},
        {"it", DeviceLanguage::Italian},       {"ja", DeviceLanguage::Japanese},
        {"ko", DeviceLanguage::Korean},        {"lv", DeviceLanguage::Latvian},
        {"lt", DeviceLanguage::Lithuanian},    {"nb", DeviceLanguage::Norwegian},
        {"nn", DeviceLanguage::Norwegian},     {"no", DeviceLanguage::Norwegian},
        {"pl", DeviceLanguage::Polish},        {"pt", DeviceLanguage::Portuguese},
        {"ro", DeviceLanguage::Romanian},      {"ru", DeviceLanguage::Russian},
        {"sh", DeviceLanguage::SerboCroatian}, {"hr", DeviceLanguage::SerboCroatian},
        {"sr", DeviceLanguage::SerboCroatian}, {"sk", DeviceLanguage::Slovak},
        {"sl", DeviceLanguage::Slovenian},     {"es", DeviceLanguage::Spanish},
        {"sv", DeviceLanguage::Swedish},       {"th", DeviceLanguage::Thai},
        {"tr", DeviceLanguage::Turkish},       {"uk", DeviceLanguage::Ukrainian},
        {"vi", DeviceLanguage::Vietnamese},
    };
    // Chinese is settled before the table because its code alone does not pick the script. "zh"
    // with "MO" is Traditional; "zh" with "CN" or no country is Simplified. The plain Chinese
    // value is never returned.
    if (language == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? DeviceLanguage::ChineseTraditional
                                                                     : DeviceLanguage::ChineseSimplified;
    // Codes must match exactly, in lower case and without a region; the country plays no part
    // here.
    for (const auto& [code, value] : codes)
        if (code == language) return value;
    return DeviceLanguage::Unknown;
}

// May return a language the table of texts has no column for; i18n::StartLanguage replaces such a
// result with English.
DeviceLanguage DeviceLanguages::OfDevice() {
    DeviceLocale::Locale locale = DeviceLocale::Preferred();
    return FromLocale(locale.language, locale.country);
}
