#pragma once
// The two cipher settings with which older save files were enciphered: the key, 32 characters of the Base64 alphabet
// whose ASCII bytes are the 256-bit key, and the initialisation vector, 16 such characters. They are configuration
// (the settings "cryptKey" and "cryptIV") and serve only to read those older files: the game never writes
// enciphered data. As shipped both are empty, and while either is the enciphered form is not tried.

#include <string>

struct Properties {
    static constexpr size_t kKeyLength = 32;
    static constexpr size_t kIvLength = 16;

    static std::string cryptKey();
    static std::string cryptIV();
    /// Both settings hold texts of the right length in the Base64 alphabet; a setting that is set but malformed is
    /// logged as an error once per call.
    static bool configured();
};
