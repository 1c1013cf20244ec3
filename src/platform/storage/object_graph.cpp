/*
 * Builds and queries a graph's nodes in memory. The Add methods of Graph allocate a node and
 * return a reference for the caller to fill in; values then join nodes by bare pointers that own
 * nothing. The lookups answer a missing member or the wrong kind of value with null instead of
 * throwing.
 */
#include "platform/storage/object_graph.h"

namespace ObjectGraph {

namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};

}  // namespace

// The lambdas take the exact type of each alternative, so a uint8_t gives Byte and is not promoted
// to Int32. Class and array nodes give Null just as a real null does; NodeOf tells them apart.
Primitive PrimitiveOf(const Value& value) {
    return std::visit(
        Overload{
            [](std::monostate) { return Primitive::Null; },
            [](bool) { return Primitive::Boolean; },
            [](std::uint8_t) { return Primitive::Byte; },
            [](std::int8_t) { return Primitive::SByte; },
            [](std::int16_t) { return Primitive::Int16; },
            [](std::uint16_t) { return Primitive::UInt16; },
            [](std::int32_t) { return Primitive::Int32; },
            [](std::uint32_t) { return Primitive::UInt32; },
            [](std::int64_t) { return Primitive::Int64; },
            [](std::uint64_t) { return Primitive::UInt64; },
            [](float) { return Primitive::Single; },
            [](double) { return Primitive::Double; },
            [](const Char&) { return Primitive::Char; },
            [](const Decimal&) { return Primitive::Decimal; },
            [](const StoredDateTime&) { return Primitive::DateTime; },
            [](const StoredTimeSpan&) { return Primitive::TimeSpan; },
            [](Node* node) { return node && node->kind == Node::Kind::String ? Primitive::String : Primitive::Null; },
        },
        value);
}

const std::string* TextOf(const Value& value) {
    Node* node = NodeOf(value);
    return node && node->kind == Node::Kind::String ? &node->text : nullptr;
}

Node* NodeOf(const Value& value) {
    auto* node = std::get_if<Node*>(&value);
    return node ? *node : nullptr;
}

// With duplicate names, the member added first wins.
const Member* Node::Find(std::string_view name) const {
    for (const Member& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

Member* Node::Find(std::string_view name) { return const_cast<Member*>(static_cast<const Node*>(this)->Find(name)); }

// Growing `members` may move them, so a pointer from Find must not be kept across an Add.
Node& Node::Add(std::string name, MemberType type, Value value) {
    members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

// The vector holds pointers, so the returned reference stays valid as more nodes are added. `root`
// is left for the caller to set.
Node& Graph::AddClass(std::string className, std::string library) {
    auto& node = *nodes_.emplace_back(std::make_unique<Node>());
    node.kind = Node::Kind::Class;
    node.className = std::move(className);
    node.library = std::move(library);
    return node;
}

// `elements` starts empty: lengths {2, 3} call for 6 elements from the caller, with [1][2] at
// index 5.
Node& Graph::AddArray(MemberType elementType, std::vector<std::int32_t> lengths) {
    auto& node = *nodes_.emplace_back(std::make_unique<Node>());
    node.kind = Node::Kind::Array;
    node.elementType = std::move(elementType);
    node.lengths = std::move(lengths);
    return node;
}

Node& Graph::AddString(std::string text) {
    auto& node = *nodes_.emplace_back(std::make_unique<Node>());
    node.kind = Node::Kind::String;
    node.text = std::move(text);
    return node;
}

}  // namespace ObjectGraph
