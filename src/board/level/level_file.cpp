/*
 * Turns levels into graphs of named records and back, for two versions of the level format that
 * share one set of templates. Writer walks a level from its root down to the cells and adds a node
 * for each object; Reader walks the nodes the same way, checks them and builds the objects. Both
 * remember the sections and cells already handled, so an object referred to twice stays one object
 * in either direction. The bytes themselves are left to ObjectGraph, which is given IsKnownClass
 * as its test of class names. Reader throws at the first thing it can't accept, so a caller gets a
 * complete level or none.
 */
#include "board/level/level_file.h"

#include <cmath>
#include <type_traits>
#include <unordered_map>

#include <fmt/format.h>

using ObjectGraph::BinaryType;
using ObjectGraph::Graph;
using ObjectGraph::MemberType;
using ObjectGraph::Node;
using ObjectGraph::Primitive;
using ObjectGraph::Value;

namespace {

const std::string kLib(LevelFile::kLibrary);

// The result is compared as a whole string in Reader::Level and IsKnownClass, so brackets, comma
// and space all count.
std::string ListOf(std::string_view element) {
    return "System.Collections.Generic.List`1[[" + std::string(element) + ", " + kLib + "]]";
}

// Automatic properties are stored under the name of their hidden storage; a base class's under its name too.
std::string Storage(std::string_view property) { return "<" + std::string(property) + ">k__BackingField"; }
// For "type" this gives "Cell+<type>k__BackingField", the name used when the record is of a class
// derived from Cell; a plain Cell record uses the name without the prefix.
std::string BaseStorage(std::string_view property) { return "Cell+" + Storage(property); }

// These two call ListOf, which reads kLib, so they have to stay below it: globals of one source
// file are initialised in the order of their definition.
const std::string kSectionList = ListOf("BoardSectionV2");
const std::string kFirstSectionList = ListOf("BoardSection");

/// The class names of each version's records.
template <class S>
struct Names;
// The general template is only declared, so using Writer or Reader with a section type that has no
// specialisation fails to compile.
template <>
struct Names<BoardSectionV2> {
    static constexpr const char* level = "LevelV2";
    static constexpr const char* section = "BoardSectionV2";
    static const std::string& list() { return kSectionList; }
};
template <>
struct Names<BoardSection> {
    static constexpr const char* level = "Level";
    static constexpr const char* section = "BoardSection";
    static const std::string& list() { return kFirstSectionList; }
};

// Gives both section versions one call for their grid, so that Writer::Section needs no case for
// it.
const BoardSectionV2::Grid& GridOf(const BoardSectionV2& section) { return section.grid(); }
const BoardSectionV2::Grid& GridOf(const BoardSection& section) { return section.GetCells(); }

// ---- writing ----

class Writer {
public:
    Graph graph;

    // The section type is taken from the level's startSection member, and through Names it selects
    // the class names, so one body serves both versions.
    template <class L>
    Node& Level(const L& level) {
        using S = typename decltype(L::startSection)::element_type;
        Node& root = graph.AddClass(Names<S>::level, kLib);
        root.Add("name", MemberType::Text(), &graph.AddString(level.name));
        root.Add("length", MemberType::Of(Primitive::Int32), std::int32_t{level.length});
        root.Add("environmentType", MemberType::Of(Primitive::Int32), std::int32_t{level.environmentType});
        // Goes through the same Section as the list below, so a start section that is also in the
        // list becomes one node with two references.
        root.Add("startSection", MemberType::Class(Names<S>::section, kLib), Section(level.startSection.get()));
        root.Add("sections", MemberType::System(Names<S>::list()), &List(level.sections));
        graph.root = &root;
        return root;
    }

private:
    template <class S>
    Node& List(const std::vector<std::shared_ptr<S>>& sections) {
        // The item array is as long as the list's capacity, which grows by doubling from 4.
        std::int32_t count = static_cast<std::int32_t>(sections.size()), capacity = 0;
        // Five sections take the capacity from 4 to 8, which leaves three empty entries after the
        // used ones; no sections give an array of length 0. The count in _size tells a reader
        // where the used entries end.
        if (count > 0) capacity = 4;
        while (capacity < count) capacity *= 2;
        Node& items = graph.AddArray(MemberType::Class(Names<S>::section, kLib), {capacity});
        // The entries past the last section keep the default, empty value.
        items.elements.resize(static_cast<size_t>(capacity));
        for (size_t i = 0; i < sections.size(); ++i) items.elements[i] = Section(sections[i].get());
        Node& list = graph.AddClass(Names<S>::list(), "");
        list.Add("_items", MemberType::Class(std::string(Names<S>::section) + "[]", kLib), &items);
        list.Add("_size", MemberType::Of(Primitive::Int32), count);
        list.Add("_version", MemberType::Of(Primitive::Int32), std::int32_t{0});
        return list;
    }

    template <class S>
    Value Section(const S* section) {
        if (!section) return {};
        // A section met before is answered with its first node, which keeps shared sections
        // shared.
        if (auto it = sections_.find(section); it != sections_.end()) return it->second;
        Node& node = graph.AddClass(Names<S>::section, kLib);
        sections_[section] = &node;
        node.Add(Storage("name"), MemberType::Text(), &graph.AddString(section->name));
        // The versions differ here and at difficulty below; the branch is chosen at compile time
        // because neither type needs to have the other's members.
        if constexpr (std::is_same_v<S, BoardSectionV2>)
            node.Add(Storage("weighting"), MemberType::Of(Primitive::Single), section->weighting());
        else
            node.Add(Storage("rarity"), MemberType::Of(Primitive::Single), section->rarity);
        Node& size = graph.AddClass("Index2", kLib);
        size.Add("x", MemberType::Of(Primitive::Int32), section->size().x);
        size.Add("y", MemberType::Of(Primitive::Int32), section->size().y);
        node.Add(Storage("size"), MemberType::Class("Index2", kLib), &size);
        if constexpr (std::is_same_v<S, BoardSection>)
            node.Add(Storage("difficulty"), MemberType::Of(Primitive::Int32), std::int32_t{section->difficulty});
        node.Add(Storage("canShiftX"), MemberType::Of(Primitive::Boolean), section->canShiftX);
        const BoardSectionV2::Grid& grid = GridOf(*section);
        Value cells;
        // A section without any grid gets an empty value instead of an array. Reader::Section
        // takes only a section with a grid of at least one column and one row.
        if (grid.width > 0 || grid.length > 0 || !grid.cells.empty()) {
            Node& array = graph.AddArray(MemberType::Class("Cell", kLib), {grid.width, grid.length});
            // The grid already has the row index running fastest, which is the element order that
            // Reader::Section expects, so the cells are copied straight through. In a 3 x 2 grid,
            // element 3 is column 1, row 1. Null cells become empty values and keep their place.
            for (const auto& cell : grid.cells) array.elements.push_back(Cell(cell.get()));
            cells = &array;
        }
        node.Add("cells", MemberType::Class("Cell[,]", kLib), cells);
        return &node;
    }

    // Wraps the number in a record of its own with the single member value__. A new node is made
    // on each call, even for equal values.
    Node& Enum(std::string className, std::int32_t value) {
        Node& node = graph.AddClass(std::move(className), kLib);
        node.Add("value__", MemberType::Of(Primitive::Int32), value);
        return node;
    }

    // Inside this class the plain name Cell means this method, so the type has to be written
    // ::Cell.
    Value Cell(const ::Cell* cell) {
        if (!cell) return {};
        if (auto it = cells_.find(cell); it != cells_.end()) return it->second;
        Node& node = graph.AddClass(std::string(cell->className()), kLib);
        // Recorded by address, so one cell object placed at several grid positions is written once
        // and comes back as one object.
        cells_[cell] = &node;
        // The members of the derived class are added first and the inherited type and probability
        // after them. Cells of other classes get just the inherited two.
        if (auto* slope = dynamic_cast<const SlopeCell*>(cell)) {
            node.Add(Storage("direction"), MemberType::Class("SlopeCell+Direction", kLib),
                     &Enum("SlopeCell+Direction", static_cast<std::int32_t>(slope->direction)));
        } else if (auto* rhythm = dynamic_cast<const RhythmTrapCell*>(cell)) {
            Node& beats =
                graph.AddArray(MemberType::Of(Primitive::Boolean), {static_cast<std::int32_t>(rhythm->onBeats.size())});
            for (bool on : rhythm->onBeats) beats.elements.emplace_back(on);
            node.Add(Storage("onBeats"), MemberType::ArrayOf(Primitive::Boolean), &beats);
        }
        // The same two values have different member names depending on the class: a plain Cell
        // owns them, a derived class inherits them. Reader::Cell makes the same choice, so the two
        // must change together.
        const bool base = cell->className() == "Cell";
        node.Add(base ? Storage("type") : BaseStorage("type"), MemberType::Class("Cell+Type", kLib),
                 &Enum("Cell+Type", static_cast<std::int32_t>(cell->type)));
        node.Add(base ? Storage("probability") : BaseStorage("probability"), MemberType::Of(Primitive::Single),
                 cell->probability);
        return &node;
    }

    // Keyed by untyped address because the section type depends on the level version. The
    // addresses are only meaningful while the level being written is alive.
    std::unordered_map<const void*, Node*> sections_;
    std::unordered_map<const ::Cell*, Node*> cells_;
};

// ---- reading ----

[[noreturn]] void Refuse(const std::string& why) { throw LevelFile::FormatError(why); }

// Serves one read of one level: its maps tie nodes of that graph to the objects built from them.
// Most helpers take a `where` text, which grows on the way down, so that a refusal names the
// section and cell concerned.
class Reader {
public:
    // A negative count switches off the upper limit for the environment, as ReadFirstVersion does
    // with -1; a negative environment is refused either way.
    explicit Reader(int environmentCount) : environmentCount_(environmentCount) {}

    template <class L>
    std::shared_ptr<L> Level(const Node* root) {
        using S = typename decltype(L::startSection)::element_type;
        const std::string wanted = Names<S>::level;
        // A root of the wrong kind or class raises NotALevel, while faults found further down
        // raise FormatError through Refuse, so a caller can tell a different sort of stream from a
        // damaged level.
        if (!root || root->kind != Node::Kind::Class) throw LevelFile::NotALevel("the stream's root is not a record");
        if (root->className != wanted)
            throw LevelFile::NotALevel("the stream holds a " + root->className + ", not a " + wanted);
        auto level = std::make_shared<L>();
        level->name = Text(*root, "name", "the level");
        level->length = Int(*root, "length", "the level");
        if (level->length < 1) Refuse("the level's length " + std::to_string(level->length) + " is below 1");
        level->environmentType = Int(*root, "environmentType", "the level");
        // With a count of 5 the values 0 to 4 pass.
        if (level->environmentType < 0 || (environmentCount_ >= 0 && level->environmentType >= environmentCount_))
            Refuse("the level's environment " + std::to_string(level->environmentType) + " is unknown");
        const Node* start = NodeMember(*root, "startSection", "the level");
        if (!start) Refuse("the level has no start section");
        level->startSection = Section<S>(*start, "the start section");
        const Node* list = NodeMember(*root, "sections", "the level");
        if (!list) Refuse("the level has no section list");
        if (list->kind != Node::Kind::Class || list->className != Names<S>::list())
            Refuse("the level's sections are a " + list->className + ", not a list of sections");
        const Node* items = NodeMember(*list, "_items", "the section list");
        const std::int32_t count = Int(*list, "_size", "the section list");
        // A missing item array, or something else in its place, counts as room for 0. An empty
        // list then passes without an array, and any positive count is refused before the loop
        // dereferences items.
        const size_t capacity = items && items->kind == Node::Kind::Array ? items->elements.size() : 0;
        if (count < 0 || static_cast<size_t>(count) > capacity)
            Refuse("the section list counts " + std::to_string(count) + " sections in room for " +
                   std::to_string(capacity));
        // Only the first _size entries are read; what follows is spare capacity and is not looked
        // at.
        for (std::int32_t i = 0; i < count; ++i) {
            const Node* section = ObjectGraph::NodeOf(items->elements[static_cast<size_t>(i)]);
            const std::string where = "section " + std::to_string(i);
            if (!section) Refuse(where + " is missing");
            level->sections.push_back(Section<S>(*section, where));
        }
        return level;
    }

private:
    // Refuses an absent member. A member that is present but has an empty value is returned, and
    // the callers decide what that means.
    const ObjectGraph::Member& Member(const Node& node, std::string_view name, const std::string& where) {
        const ObjectGraph::Member* member = node.Find(name);
        if (!member) Refuse(where + " has no member " + std::string(name));
        return *member;
    }
    std::string Text(const Node& node, std::string_view name, const std::string& where) {
        const Value& value = Member(node, name, where).value;
        // An empty value is read as the empty text, not refused.
        if (std::holds_alternative<std::monostate>(value)) return {};
        const std::string* text = ObjectGraph::TextOf(value);
        if (!text) Refuse(where + "'s " + std::string(name) + " is not a text");
        return *text;
    }
    std::int32_t Int(const Node& node, std::string_view name, const std::string& where) {
        const Value& value = Member(node, name, where).value;
        if (!std::holds_alternative<std::int32_t>(value))
            Refuse(where + "'s " + std::string(name) + " is not an int32");
        return std::get<std::int32_t>(value);
    }
    // The result may be null, so callers test it before use; the message then says what is
    // missing.
    const Node* NodeMember(const Node& node, std::string_view name, const std::string& where) {
        return ObjectGraph::NodeOf(Member(node, name, where).value);
    }
    template <class T>
    T Primitive(const Node& node, std::string_view name, const std::string& where, const char* typeName) {
        const Value& value = Member(node, name, where).value;
        // The stored type must match exactly: an int32 where a float32 is expected is refused, not
        // converted.
        if (!std::holds_alternative<T>(value)) Refuse(where + "'s " + std::string(name) + " is not a " + typeName);
        return std::get<T>(value);
    }
    /// An enumeration stored as its boxed value (a record with "value__"), or as a bare int32.
    std::int32_t Enum(const Node& node, std::string_view name, const std::string& where) {
        const Value& value = Member(node, name, where).value;
        if (std::holds_alternative<std::int32_t>(value)) return std::get<std::int32_t>(value);
        const Node* boxed = ObjectGraph::NodeOf(value);
        if (!boxed || boxed->kind != Node::Kind::Class) Refuse(where + "'s " + std::string(name) + " is missing");
        return Int(*boxed, "value__", where + "'s " + std::string(name));
    }

    template <class S>
    std::shared_ptr<S> Section(const Node& node, std::string where) {
        // The cast back from shared_ptr<void> is valid because a Reader reads a single level, and
        // so the map holds sections of one type only. `where` is taken by value since the
        // section's name is appended to it below.
        if (auto it = sections_.find(&node); it != sections_.end()) return std::static_pointer_cast<S>(it->second);
        const std::string wanted = Names<S>::section;
        if (node.kind != Node::Kind::Class || node.className != wanted)
            Refuse(where + " is a " + node.className + ", not a " + wanted);
        auto section = std::make_shared<S>();
        section->name = Text(node, Storage("name"), where);
        where += " \"" + section->name + "\"";
        if constexpr (std::is_same_v<S, BoardSectionV2>) {
            const float weighting = Primitive<float>(node, Storage("weighting"), where, "float32");
            // The finite test is needed beside the sign test, because a NaN compared with 0 is
            // never below it and would get through.
            if (!std::isfinite(weighting) || weighting < 0)
                Refuse(where + " has the weighting " + fmt::format("{}", weighting) +
                       ", which is not a number of 0 or more");
            section->SetWeighting(weighting);
        } else {
            section->rarity = Primitive<float>(node, Storage("rarity"), where, "float32");
            section->difficulty = Int(node, Storage("difficulty"), where);
        }
        const Node* size = NodeMember(node, Storage("size"), where);
        if (!size || size->kind != Node::Kind::Class) Refuse(where + " has no size");
        const Index2 extent{Int(*size, "x", where + "'s size"), Int(*size, "y", where + "'s size")};
        // Besides refusing empty sections, this keeps the division by extent.y below from dividing
        // by zero.
        if (extent.y < 1) Refuse(where + " has no rows");
        if (extent.x < 1) Refuse(where + " has no columns");
        section->canShiftX = Primitive<bool>(node, Storage("canShiftX"), where, "boolean");
        const Node* cells = NodeMember(node, "cells", where);
        if (!cells || cells->kind != Node::Kind::Array) Refuse(where + " has no cell grid");
        // The lengths must agree with the size in this order, columns then rows, because the flat
        // element index is split by the size's row count. A 4 x 3 grid under a size of 3 x 4 has
        // as many cells but would put them in the wrong places.
        if (cells->lengths.size() != 2 || cells->lengths[0] != extent.x || cells->lengths[1] != extent.y) {
            std::string shape;
            for (std::int32_t n : cells->lengths) shape += (shape.empty() ? "" : " x ") + std::to_string(n);
            Refuse(where + "'s grid of " + shape + " cells differs from its size " + std::to_string(extent.x) + " x " +
                   std::to_string(extent.y));
        }
        BoardSectionV2::Grid grid{extent.x, extent.y, {}};
        grid.cells.reserve(cells->elements.size());
        for (size_t i = 0; i < cells->elements.size(); ++i) {
            const Node* cell = ObjectGraph::NodeOf(cells->elements[i]);
            // With a size of 3 x 4, element 6 is column 6 / 4 = 1, row 6 mod 4 = 2. The pair is
            // used only in messages; the cells keep their flat order.
            const int column = static_cast<int>(i) / extent.y, row = static_cast<int>(i) % extent.y;
            grid.cells.push_back(
                cell ? Cell(*cell, where + "'s cell (" + std::to_string(column) + ", " + std::to_string(row) + ")")
                     : nullptr);
        }
        // The size has to be set first: SetSize builds an empty grid of its own, which SetCells
        // then replaces. The other way round, the cells would have to survive a resize.
        section->SetSize(extent.x, extent.y);
        section->SetCells(std::move(grid));
        sections_[&node] = section;
        return section;
    }

    std::shared_ptr<::Cell> Cell(const Node& node, const std::string& where) {
        if (auto it = cells_.find(&node); it != cells_.end()) return it->second;
        // Create picks the concrete class from the record's class name; a null result, or a node
        // that is no class record, ends in the refusal below.
        std::shared_ptr<::Cell> cell = node.kind == Node::Kind::Class ? ::Cell::Create(node.className) : nullptr;
        if (!cell) Refuse(where + " is a " + node.className + ", which is not a cell");
        const bool base = node.className == "Cell";
        const std::int32_t type = Enum(node, base ? Storage("type") : BaseStorage("type"), where);
        // Checked before the cast, so the enumeration never receives a number outside 0 to
        // kTypeCount - 1.
        if (type < 0 || type >= ::Cell::kTypeCount) Refuse(where + " has the unknown type " + std::to_string(type));
        cell->type = static_cast<::Cell::Type>(type);
        cell->probability =
            Primitive<float>(node, base ? Storage("probability") : BaseStorage("probability"), where, "float32");
        if (auto* slope = dynamic_cast<SlopeCell*>(cell.get())) {
            const std::int32_t direction = Enum(node, Storage("direction"), where);
            if (direction < 0 || direction > 3)
                Refuse(where + " has the unknown slope direction " + std::to_string(direction));
            slope->direction = static_cast<SlopeCell::Direction>(direction);
        } else if (auto* rhythm = dynamic_cast<RhythmTrapCell*>(cell.get())) {
            const Node* beats = NodeMember(node, Storage("onBeats"), where);
            // A missing pattern or one that is not an array counts as 0 steps and is refused by
            // the same test as a wrong length. The loop can then index onBeats up to steps.
            const size_t steps = beats && beats->kind == Node::Kind::Array ? beats->elements.size() : 0;
            if (steps != RhythmTrapCell::kSteps)
                Refuse(where + " has a beat pattern of " + std::to_string(steps) + " steps, not 8");
            for (size_t i = 0; i < steps; ++i) {
                if (!std::holds_alternative<bool>(beats->elements[i]))
                    Refuse(where + "'s beat pattern is not of flags");
                rhythm->onBeats[i] = std::get<bool>(beats->elements[i]);
            }
        }
        // Stored only once the cell has passed its checks; later references to this node return
        // the same object, without checking again.
        cells_[&node] = cell;
        return cell;
    }

    int environmentCount_;
    // The shared pointers keep the deleter of the real section type, so holding them as void is
    // enough to share ownership.
    std::unordered_map<const Node*, std::shared_ptr<void>> sections_;
    std::unordered_map<const Node*, std::shared_ptr<::Cell>> cells_;
};

}  // namespace

namespace LevelFile {

// The names are compared whole and with case. A record class that the Writer starts to use has to
// be known here as well, either in the fixed names or through Cell::ClassNames.
bool IsKnownClass(std::string_view className) {
    static const std::string_view fixed[] = {"LevelV2", "BoardSectionV2", "Index2", "Cell+Type", "SlopeCell+Direction",
                                             "Level",   "BoardSection"};
    for (std::string_view name : fixed)
        if (name == className) return true;
    if (className == kSectionList || className == kFirstSectionList) return true;
    for (std::string_view name : Cell::ClassNames())
        if (name == className) return true;
    return false;
}

Graph ToGraph(const LevelV2& level) {
    Writer writer;
    writer.Level(level);
    // The graph is a member of the local writer, so it isn't moved out implicitly; the explicit
    // move avoids asking for a copy.
    return std::move(writer.graph);
}

std::vector<std::uint8_t> Write(const LevelV2& level) { return ObjectGraph::Write(ToGraph(level)); }

std::vector<std::uint8_t> Write(const Level& level) {
    Writer writer;
    writer.Level(level);
    return ObjectGraph::Write(writer.graph);
}

// A negative environmentCount accepts any environment from 0 up. The level returned owns its
// sections and cells and keeps no pointer into the graph.
std::shared_ptr<LevelV2> FromGraph(const Graph& graph, int environmentCount) {
    return Reader(environmentCount).Level<LevelV2>(graph.root);
}

namespace {
Graph ReadGraph(std::span<const std::uint8_t> bytes) {
    try {
        return ObjectGraph::Read(bytes, IsKnownClass);
    } catch (const ObjectGraph::FormatError& error) {
        // Rethrown as this namespace's own FormatError with the same text, so callers of Read
        // needn't know the exception of the layer below. Exceptions of other types pass through
        // unchanged.
        throw FormatError(error.what());
    }
}
}  // namespace

std::shared_ptr<LevelV2> Read(std::span<const std::uint8_t> bytes, int environmentCount) {
    return FromGraph(ReadGraph(bytes), environmentCount);
}

std::shared_ptr<Level> ReadFirstVersion(std::span<const std::uint8_t> bytes) {
    // The temporary graph lives until the end of the full expression, so its nodes are still there
    // while Level walks them.
    return Reader(-1).Level<Level>(ReadGraph(bytes).root);
}

}  // namespace LevelFile
