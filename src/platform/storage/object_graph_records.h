#pragma once
// The record kinds of the binary object-graph stream and the little-endian encodings that the reader and the writer
// of ObjectGraph share.

#include <cstdint>

namespace ObjectGraph::Records {

enum Kind : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// The shapes of a BinaryArray record.
enum ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

/// Date-times keep their kind in the top two bits of the ticks.
constexpr std::uint64_t kTicksMask = 0x3fff'ffff'ffff'ffffull;

}  // namespace ObjectGraph::Records
