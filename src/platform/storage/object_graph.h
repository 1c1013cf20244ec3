#pragma once
// An object graph as the published binary object-graph format stores it: class instances with named members,
// arrays, texts, and primitives, joined by references. Saves and level files are such graphs; their own readers turn
// records into game objects by member name. Reading makes only the classes the caller knows and bounds every length,
// count and depth by the size of the stream before it allocates.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ObjectGraph {

/// A primitive's type, with the numbers the stream uses.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// How a member or an array element is typed, with the numbers the stream uses.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

struct MemberType {
    BinaryType binary = BinaryType::Object;
    Primitive primitive = Primitive::Null;  ///< for Primitive and PrimitiveArray
    std::string className;                  ///< for SystemClass and Class
    std::string library;                    ///< for Class

    static MemberType Of(Primitive p) { return {BinaryType::Primitive, p, {}, {}}; }
    static MemberType Text() { return {BinaryType::String, Primitive::Null, {}, {}}; }
    static MemberType AnyObject() { return {BinaryType::Object, Primitive::Null, {}, {}}; }
    static MemberType System(std::string name) {
        return {BinaryType::SystemClass, Primitive::Null, std::move(name), {}};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, Primitive::Null, std::move(name), std::move(library)};
    }
    static MemberType ArrayOf(Primitive p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
    static MemberType TextArray() { return {BinaryType::StringArray, Primitive::Null, {}, {}}; }
    static MemberType ObjectArray() { return {BinaryType::ObjectArray, Primitive::Null, {}, {}}; }
    bool operator==(const MemberType&) const = default;
};

struct Node;

/// A character, apart from the integers.
struct Char {
    char32_t code = 0;
    bool operator==(const Char&) const = default;
};
/// A decimal number, kept as the text the stream holds.
struct Decimal {
    std::string text;
    bool operator==(const Decimal&) const = default;
};
/// A date-time as stored: 100 ns ticks from 0001-01-01 and its kind (0 unspecified, 1 universal, 2 local).
struct StoredDateTime {
    std::int64_t ticks = 0;
    int kind = 0;
    bool operator==(const StoredDateTime&) const = default;
};
/// A time span in 100 ns ticks.
struct StoredTimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const StoredTimeSpan&) const = default;
};

/// A member's or an element's value. Texts, class instances and arrays are nodes of the graph.
using Value = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                           std::uint32_t, std::int64_t, std::uint64_t, float, double, Char, Decimal, StoredDateTime,
                           StoredTimeSpan, Node*>;

/// The primitive type of a value; Null for a null, String for a text node, and nothing useful for other nodes.
Primitive PrimitiveOf(const Value& value);

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

/// A class instance, an array or a text.
struct Node {
    enum class Kind { Class, Array, String };
    Kind kind = Kind::Class;

    // Class: its name, its library (empty for the platform's own classes) and its members in stream order.
    std::string className;
    std::string library;
    std::vector<Member> members;

    // Array: the element type, the length of each dimension, and the elements, last dimension fastest.
    MemberType elementType;
    std::vector<std::int32_t> lengths;
    std::vector<Value> elements;

    // String
    std::string text;

    /// The member of that name; null when there is none.
    const Member* Find(std::string_view name) const;
    Member* Find(std::string_view name);
    /// Appends a member.
    Node& Add(std::string name, MemberType type, Value value);
};

/// The text a value holds; null when it holds none (a null, or anything but a text node).
const std::string* TextOf(const Value& value);
/// The node a value points at; null for a null and for primitives.
Node* NodeOf(const Value& value);

/// Owns the nodes of one graph, and names its root.
class Graph {
public:
    Node& AddClass(std::string className, std::string library);
    Node& AddArray(MemberType elementType, std::vector<std::int32_t> lengths);
    Node& AddString(std::string text);

    Node* root = nullptr;
    size_t size() const { return nodes_.size(); }

private:
    std::vector<std::unique_ptr<Node>> nodes_;
};

/// A stream that cannot be read, with the byte offset where that showed.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& what, size_t offset)
        : std::runtime_error(what + " (at byte " + std::to_string(offset) + ")"), offset(offset) {}
    size_t offset;
};

/// Which class names the reader may make; an unknown one makes the stream unreadable.
using KnownClass = std::function<bool(std::string_view className)>;

/// Reads a whole stream; throws FormatError.
Graph Read(std::span<const std::uint8_t> bytes, const KnownClass& known);

/// Writes the graph from its root. Shared nodes are written once and referred to after that; class layouts are
/// written once per class and referred to by later instances with the same members.
std::vector<std::uint8_t> Write(const Graph& graph);

}  // namespace ObjectGraph
