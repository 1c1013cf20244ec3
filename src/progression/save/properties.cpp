/*
 * Reads the two cipher settings anew on each call and checks their length and alphabet, without
 * decoding them.
 */
#include "progression/save/properties.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/storage/settings.h"

namespace {

// The character is taken as unsigned because std::isalnum is undefined for negative values.
bool IsBase64(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/' || c == '='; });
}

bool Valid(const char* name, const std::string& value, size_t length) {
    if (value.size() == length && IsBase64(value)) return true;
    // Logs the length found, not the text, which keeps the key out of the log.
    Log::Error(fmt::format("[Storage] the setting {} must be {} characters of the Base64 alphabet, not {}", name,
                           length, value.size()));
    return false;
}

}  // namespace

std::string Properties::cryptKey() { return Settings::GetString("cryptKey"); }
std::string Properties::cryptIV() { return Settings::GetString("cryptIV"); }

bool Properties::configured() {
    const std::string key = cryptKey(), iv = cryptIV();
    // An empty setting means the feature is off, which is no error, so nothing is logged.
    if (key.empty() || iv.empty()) return false;
    // Both checks run before they are combined; joined directly by && a bad key would hide the
    // error for a bad vector.
    bool keyValid = Valid("cryptKey", key, kKeyLength);
    bool ivValid = Valid("cryptIV", iv, kIvLength);
    return keyValid && ivValid;
}
