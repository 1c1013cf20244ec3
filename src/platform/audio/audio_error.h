#pragma once
// The error of a sound file that cannot be read or written, or of a mixer description that is wrong; it names the
// file and says what failed.

#include <stdexcept>
#include <string>

class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
