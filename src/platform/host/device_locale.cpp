/*
 * Answers with the override while one is set, and otherwise asks SDL afresh on every call.
 */
#include "platform/host/device_locale.h"

#include <SDL_locale.h>

#include <optional>

namespace {
std::optional<DeviceLocale::Locale>& Overridden() {
    static std::optional<DeviceLocale::Locale> locale;
    return locale;
}
}  // namespace

DeviceLocale::Locale DeviceLocale::Preferred() {
    if (Overridden()) return *Overridden();
    Locale locale;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        if (list[0].language) {
            locale.language = list[0].language;
            if (list[0].country) locale.country = list[0].country;
        }
        // SDL leaves the list to the caller to free, so both strings have been copied into the
        // result before this.
        SDL_free(list);
    }
    return locale;
}

void DeviceLocale::Override(Locale locale) {
    if (locale.language.empty())
        Overridden().reset();
    else
        Overridden() = std::move(locale);
}
