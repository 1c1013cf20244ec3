#pragma once
// The save file's form: the object graph of a Save in the binary object-graph format. Every member of the records is
// stored by name, in the order the records declare them; lists are stored as their item array with size and version,
// dictionaries as version, key comparer, hash size and key-value pairs, date-times as ticks with their kind, and
// enumerations as 32-bit values. An object reached twice (a challenge shared by two lists) is stored once.
//
// Reading makes only the classes written here. A value out of its range is brought back into it where the record
// can say what it should be (a selected skin past the owned ones, a selected character that is not owned while
// others are, a negative balance or chest count); where it cannot (a character record under no character, a reward for
// no one), or when a member is missing or of the wrong type, the save is unreadable. The members that older files lack
// (the boosts and the daily challenge) may be absent.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Save;

namespace SaveCodec {

std::vector<std::uint8_t> Write(const Save& save);

/// The state, load fix-up done; null when the bytes do not hold one, with the reason in `failure`. A stream whose
/// root is null gives null with an empty reason.
std::unique_ptr<Save> Read(std::span<const std::uint8_t> bytes, std::string* failure = nullptr);

}  // namespace SaveCodec
