#pragma once
// The device's preferred locale, as the system reports it: a language code ("pt") and, where known, a country code
// ("BR"). The first preference wins; an empty language means the system gave none.

#include <string>

namespace DeviceLocale {

struct Locale {
    std::string language;  ///< ISO 639 code, lower case
    std::string country;   ///< ISO 3166 code, upper case; may be empty
};

/// The system's first preferred locale. Replaced for tests and the drive tool with Override.
Locale Preferred();

/// Makes Preferred answer `locale` from now on (an empty language takes the system's again).
void Override(Locale locale);

}  // namespace DeviceLocale
