#pragma once
// The languages a device can report, with the numbers that the "language" preference stores. The table of texts has
// columns for thirteen of them; the rest read English.

#include <span>
#include <string_view>
#include <utility>

#include "platform/scene/codec.h"

enum class DeviceLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

template <>
struct EnumNames<DeviceLanguage> {
    static constexpr std::pair<std::string_view, DeviceLanguage> list[] = {
        {"Afrikaans", DeviceLanguage::Afrikaans},
        {"Arabic", DeviceLanguage::Arabic},
        {"Basque", DeviceLanguage::Basque},
        {"Belarusian", DeviceLanguage::Belarusian},
        {"Bulgarian", DeviceLanguage::Bulgarian},
        {"Catalan", DeviceLanguage::Catalan},
        {"Chinese", DeviceLanguage::Chinese},
        {"Czech", DeviceLanguage::Czech},
        {"Danish", DeviceLanguage::Danish},
        {"Dutch", DeviceLanguage::Dutch},
        {"English", DeviceLanguage::English},
        {"Estonian", DeviceLanguage::Estonian},
        {"Faroese", DeviceLanguage::Faroese},
        {"Finnish", DeviceLanguage::Finnish},
        {"French", DeviceLanguage::French},
        {"German", DeviceLanguage::German},
        {"Greek", DeviceLanguage::Greek},
        {"Hebrew", DeviceLanguage::Hebrew},
        {"Hungarian", DeviceLanguage::Hungarian},
        {"Icelandic", DeviceLanguage::Icelandic},
        {"Indonesian", DeviceLanguage::Indonesian},
        {"Italian", DeviceLanguage::Italian},
        {"Japanese", DeviceLanguage::Japanese},
        {"Korean", DeviceLanguage::Korean},
        {"Latvian", DeviceLanguage::Latvian},
        {"Lithuanian", DeviceLanguage::Lithuanian},
        {"Norwegian", DeviceLanguage::Norwegian},
        {"Polish", DeviceLanguage::Polish},
        {"Portuguese", DeviceLanguage::Portuguese},
        {"Romanian", DeviceLanguage::Romanian},
        {"Russian", DeviceLanguage::Russian},
        {"SerboCroatian", DeviceLanguage::SerboCroatian},
        {"Slovak", DeviceLanguage::Slovak},
        {"Slovenian", DeviceLanguage::Slovenian},
        {"Spanish", DeviceLanguage::Spanish},
        {"Swedish", DeviceLanguage::Swedish},
        {"Thai", DeviceLanguage::Thai},
        {"Turkish", DeviceLanguage::Turkish},
        {"Ukrainian", DeviceLanguage::Ukrainian},
        {"Vietnamese", DeviceLanguage::Vietnamese},
        {"ChineseSimplified", DeviceLanguage::ChineseSimplified},
        {"ChineseTraditional", DeviceLanguage::ChineseTraditional},
        {"Unknown", DeviceLanguage::Unknown},
    };
    static constexpr std::span<const std::pair<std::string_view, DeviceLanguage>> values{list};
};

namespace DeviceLanguages {

/// The name that logs print for a language ("Portuguese"); the number for one outside the list.
std::string Name(DeviceLanguage language);

/// The language of a locale: "pt" is Portuguese, "zh" with "TW" or "HK" Traditional Chinese and otherwise
/// Simplified; an unknown or empty code is Unknown.
DeviceLanguage FromLocale(std::string_view language, std::string_view country);

/// The device's language, from its preferred locale.
DeviceLanguage OfDevice();

}  // namespace DeviceLanguages
