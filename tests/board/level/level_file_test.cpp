/*
 * Checks that a level keeps its content on the way from object to object graph to bytes or file
 * and back, and that damaged input is turned away with a reason. One test makes the whole trip,
 * another looks at the graph in the middle, and a third feeds the reader a graph built node by
 * node. That hand-built graph is also the base for the refusal cases, which spoil one detail of a
 * fresh copy at a time. The log handlers and the forced write failure are state shared beyond one
 * object, so they are undone before later steps run. The last test covers the first version of the
 * format and its separation from the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "board/cell.h"
#include "board/level/level_file.h"
#include "board/level/level_v2.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/object_graph.h"

namespace {

namespace fs = std::filesystem;
using ObjectGraph::MemberType;
using ObjectGraph::Node;
using ObjectGraph::Primitive;

const std::string kLib(LevelFile::kLibrary);
// The stored class name of a generic list carries its element type, with that type's library,
// inside double brackets. The graph test compares it letter for letter and the hand-made list is
// built with it.
const std::string kList = "System.Collections.Generic.List`1[[BoardSectionV2, " + kLib + "]]";

/// A fresh folder under the system's temporary folder, removed afterwards.
struct TempFolder {
    // The name is fixed, so a folder left behind by an interrupted run is removed before a new one
    // is made. Tests that could run at the same time need different names, or one would delete the
    // other's files.
    explicit TempFolder(const std::string& name) : path(fs::temp_directory_path() / name) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

/// The error lines logged while it lives.
struct ErrorLog {
    ErrorLog() {
        // The handler captures this object, so the object must stay where it is until the
        // destructor has removed the handler. Messages of other kinds are dropped, which lets a
        // test count errors exactly.
        handler = Log::onMessage().Add(nullptr, [this](const std::string& text, const std::string&, LogKind kind) {
            if (kind == LogKind::Error) lines.push_back(text);
        });
    }
    ~ErrorLog() { Log::onMessage().Remove(handler); }
    std::vector<std::string> lines;
    uint64_t handler = 0;
};

// Gives a cell of the named class whose type is the one Create chose; only the probability is set
// here.
std::shared_ptr<Cell> Preset(const char* className, float probability) {
    auto cell = Cell::Create(className);
    cell->probability = probability;
    return cell;
}

// Builds a level with the awkward cases in it (subclasses with extra fields, one cell in two
// places, one section listed twice), then writes and reads it purely in memory.
TEST(LevelFile, ALevelSurvivesTheRoundTripWithEveryCellClassAndSharedCells) {
    LevelV2 level("forest 1", 90, 2);
    level.startSection->Set({1, 0}, Preset("CoinCell", 1));
    auto shared = Preset("EnemyCell", 0.25f);

    auto slope = std::make_shared<SlopeCell>();
    slope->direction = SlopeCell::Direction::Back;
    slope->probability = 0.5f;
    auto rhythm = std::make_shared<RhythmTrapCell>();
    rhythm->onBeats = {true, false, false, true, false, true, true, false};
    // A plain Cell with the type Heal: the stored class and the stored type are separate facts,
    // and both are checked after reading.
    auto plain = std::make_shared<Cell>(Cell::Type::Heal, 0.75f);

    // One section per cell class, five of them so that the list's item array has empty slots behind the count.
    std::vector<std::string_view> classes(Cell::ClassNames().begin(), Cell::ClassNames().end());
    // The sections get 2, 4, 6, 8 and 10 rows, weightings 0.5 to 4.5, and canShiftX true for the
    // even ones, so a mix-up between sections shows in several fields at once.
    for (int s = 0; s < 5; ++s) {
        auto section = std::make_shared<BoardSectionV2>("section " + std::to_string(s), 2 + 2 * s);
        section->SetWeighting(0.5f + static_cast<float>(s));
        section->canShiftX = s % 2 == 0;
        level.sections.push_back(section);
    }
    // The same pointer goes into two places. The section has 2 rows, so row 1 at (2, 1) is its
    // last.
    level.sections[0]->Set({0, 0}, shared);
    level.sections[0]->Set({2, 1}, shared);
    level.sections[1]->Set({0, 0}, slope);
    level.sections[1]->Set({1, 1}, rhythm);
    level.sections[1]->Set({2, 3}, plain);
    // Classes fill the last section row by row: class 7 lands in column 7 % 3 = 1, row 7 / 3 = 2.
    // Its 10 rows of 3 cells have room for 30 classes; more would need a longer section. The name
    // is passed on as a C string, so the class names have to end in a null character.
    for (size_t i = 0; i < classes.size(); ++i)
        level.sections[4]->Set({static_cast<int>(i % 3), static_cast<int>(i / 3)}, Preset(classes[i].data(), 1));
    level.sections.push_back(level.sections[2]);  // the same section twice

    std::shared_ptr<LevelV2> read = LevelFile::Read(LevelFile::Write(level));
    // An ASSERT rather than an EXPECT, because the lines below dereference the pointer.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "forest 1");
    EXPECT_EQ(read->length, 90);
    EXPECT_EQ(read->environmentType, 2);
    EXPECT_EQ(read->startSection->name, "start");
    EXPECT_EQ(read->startSection->size(), Index2(3, 4));
    EXPECT_EQ(read->startSection->Count(Cell::Type::Coin), 1);
    ASSERT_EQ(read->sections.size(), 6u);
    for (int s = 0; s < 5; ++s) {
        const BoardSectionV2& section = *read->sections[static_cast<size_t>(s)];
        EXPECT_EQ(section.name, "section " + std::to_string(s));
        // Exact comparison is fine for these floats: halves and quarters such as 0.5, 4.5 and 0.25
        // have exact binary forms.
        EXPECT_EQ(section.weighting(), 0.5f + static_cast<float>(s));
        EXPECT_EQ(section.canShiftX, s % 2 == 0);
        EXPECT_EQ(section.size(), Index2(3, 2 + 2 * s));
    }
    // Compares pointers, not contents, so two equal copies would fail here.
    EXPECT_EQ(read->sections[5], read->sections[2]) << "a section referenced twice is one section";

    const BoardSectionV2& first = *read->sections[0];
    ASSERT_TRUE(first(0, 0));
    EXPECT_EQ(first(0, 0), first(2, 1)) << "a shared cell stays shared";
    EXPECT_EQ(first(0, 0)->className(), "EnemyCell");
    EXPECT_EQ(first(0, 0)->probability, 0.25f);
    EXPECT_FALSE(first(1, 0));

    const BoardSectionV2& second = *read->sections[1];
    // The cast works on a raw pointer borrowed from the grid, so it is valid only while the level
    // that was read lives.
    auto* readSlope = dynamic_cast<const SlopeCell*>(second(0, 0).get());
    ASSERT_TRUE(readSlope);
    EXPECT_EQ(readSlope->direction, SlopeCell::Direction::Back);
    EXPECT_EQ(readSlope->type, Cell::Type::Slope);
    EXPECT_EQ(readSlope->probability, 0.5f);
    auto* readRhythm = dynamic_cast<const RhythmTrapCell*>(second(1, 1).get());
    ASSERT_TRUE(readRhythm);
    EXPECT_EQ(readRhythm->onBeats, rhythm->onBeats);
    ASSERT_TRUE(second(2, 3));
    EXPECT_EQ(second(2, 3)->className(), "Cell");
    EXPECT_EQ(second(2, 3)->type, Cell::Type::Heal);

    const BoardSectionV2& all = *read->sections[4];
    for (size_t i = 0; i < classes.size(); ++i) {
        const auto& cell = all(static_cast<int>(i % 3), static_cast<int>(i / 3));
        ASSERT_TRUE(cell) << classes[i];
        EXPECT_EQ(cell->className(), classes[i]);
        // The expected type comes from a newly created cell of the same class, so the check needs
        // no table of types and takes in new classes by itself.
        EXPECT_EQ(cell->type, Cell::Create(classes[i])->type);
    }
}

// Pins down the class names, member names and member order of the graph, which a round trip cannot
// do: a writer and reader that changed together would still agree with each other.
TEST(LevelFile, TheGraphHasTheStoredClassesAndMembersInOrder) {
    LevelV2 level("a", 10, 0);
    level.startSection->Set({0, 0}, std::make_shared<EnemyCell>());
    level.startSection->Set({1, 0}, std::make_shared<SlopeCell>());
    // The start section also serves as the one drawn section, so the list below has a count of 1.
    level.sections.push_back(level.startSection);
    ObjectGraph::Graph graph = LevelFile::ToGraph(level);

    auto names = [](const Node& node) {
        std::vector<std::string> list;
        for (const auto& m : node.members) list.push_back(m.name);
        return list;
    };
    const Node& root = *graph.root;
    EXPECT_EQ(root.className, "LevelV2");
    EXPECT_EQ(root.library, kLib);
    EXPECT_EQ(names(root), (std::vector<std::string>{"name", "length", "environmentType", "startSection", "sections"}));
    const Node& list = *ObjectGraph::NodeOf(root.Find("sections")->value);
    // Readers find the list by this full name, element type and library included.
    EXPECT_EQ(list.className, kList);
    EXPECT_EQ(names(list), (std::vector<std::string>{"_items", "_size", "_version"}));
    // The item array has 4 slots for a single section. The true count is in _size, so the length
    // of the array must not be taken for the number of sections.
    EXPECT_EQ(ObjectGraph::NodeOf(list.Find("_items")->value)->elements.size(), 4u) << "capacity-sized";
    const Node& section = *ObjectGraph::NodeOf(root.Find("startSection")->value);
    EXPECT_EQ(names(section),
              (std::vector<std::string>{"<name>k__BackingField", "<weighting>k__BackingField", "<size>k__BackingField",
                                        "<canShiftX>k__BackingField", "cells"}));
    const Node& cells = *ObjectGraph::NodeOf(section.Find("cells")->value);
    // The number of columns comes first, then the number of rows, so the cell (x, y) is element x
    // * 4 + y; (2, 3) would be the last, 11.
    EXPECT_EQ(cells.lengths, (std::vector<std::int32_t>{3, 4}));
    // Row index fastest: (1, 0) is element 4.
    const Node& enemy = *ObjectGraph::NodeOf(cells.elements[0]);
    const Node& slope = *ObjectGraph::NodeOf(cells.elements[4]);
    EXPECT_EQ(enemy.className, "EnemyCell");
    // A field that belongs to the base class is stored with the prefix "Cell+". EnemyCell has just
    // these two, while SlopeCell below puts its own field in front of them.
    EXPECT_EQ(names(enemy),
              (std::vector<std::string>{"Cell+<type>k__BackingField", "Cell+<probability>k__BackingField"}));
    EXPECT_EQ(slope.className, "SlopeCell");
    EXPECT_EQ(names(slope), (std::vector<std::string>{"<direction>k__BackingField", "Cell+<type>k__BackingField",
                                                      "Cell+<probability>k__BackingField"}));
}

// ---- a graph made by hand, as another writer of the format would make it ----

struct HandMade {
    // Owns the nodes. The pointers below lead into it, so they are good only as long as this
    // object lives, and changing a node through them changes what Bytes writes.
    ObjectGraph::Graph graph;
    Node* root = nullptr;
    Node* section = nullptr;  // the one drawn section
    Node* cells = nullptr;
    Node* rhythm = nullptr;
    Node* list = nullptr;

    // An enum value is stored as an object of its own with a single integer member, value__, not
    // as a bare number in the field.
    Node& Enum(const std::string& name, std::int32_t value) {
        Node& node = graph.AddClass(name, kLib);
        node.Add("value__", MemberType::Of(Primitive::Int32), value);
        return node;
    }
    // The type is a plain integer rather than a Cell::Type, so that a graph can also hold numbers
    // outside the enum.
    Node& Cell(const std::string& className, std::int32_t type, float probability) {
        Node& node = graph.AddClass(className, kLib);
        node.Add("Cell+<type>k__BackingField", MemberType::Class("Cell+Type", kLib), &Enum("Cell+Type", type));
        node.Add("Cell+<probability>k__BackingField", MemberType::Of(Primitive::Single), probability);
        return node;
    }
    Node& Section(const std::string& name, float weighting, int width, int length) {
        Node& node = graph.AddClass("BoardSectionV2", kLib);
        node.Add("<name>k__BackingField", MemberType::Text(), &graph.AddString(name));
        node.Add("<weighting>k__BackingField", MemberType::Of(Primitive::Single), weighting);
        Node& size = graph.AddClass("Index2", kLib);
        size.Add("x", MemberType::Of(Primitive::Int32), std::int32_t{width});
        size.Add("y", MemberType::Of(Primitive::Int32), std::int32_t{length});
        node.Add("<size>k__BackingField", MemberType::Class("Index2", kLib), &size);
        node.Add("<canShiftX>k__BackingField", MemberType::Of(Primitive::Boolean), true);
        Node& array = graph.AddArray(MemberType::Class("Cell", kLib), {width, length});
        // Gives each place a default value, which is read as no cell. The constructor then fills
        // in some places by index, so the array must have its full size first.
        array.elements.resize(static_cast<size_t>(width * length));
        node.Add("cells", MemberType::Class("Cell[,]", kLib), &array);
        return node;
    }

    // Builds a valid level: a start section of 3 x 4, and one drawn section of 3 x 2 with a coin
    // cell in two places and a rhythm cell. The members kept as pointers are those the refusal
    // cases reach for.
    HandMade() {
        root = &graph.AddClass("LevelV2", kLib);
        graph.root = root;
        root->Add("name", MemberType::Text(), &graph.AddString("stored name"));
        root->Add("length", MemberType::Of(Primitive::Int32), std::int32_t{12});
        root->Add("environmentType", MemberType::Of(Primitive::Int32), std::int32_t{1});
        root->Add("startSection", MemberType::Class("BoardSectionV2", kLib), &Section("start", 1, 3, 4));
        section = &Section("wide", 2.5f, 3, 2);
        // Taken back out of the section by member name, since Section returns only the section's
        // node.
        cells = ObjectGraph::NodeOf(section->Find("cells")->value);
        // One node is referenced from two elements; this is how the format expresses a shared
        // cell.
        Node& coin = Cell("CoinCell", 1, 0.5f);
        cells->elements[1] = &coin;  // (0, 1)
        cells->elements[2] = &coin;  // (1, 0)
        rhythm = &graph.AddClass("RhythmTrapCell", kLib);
        Node& beats = graph.AddArray(MemberType::Of(Primitive::Boolean), {8});
        // True for steps 0, 3 and 6 of the 8, an uneven pattern that would show a shift or a
        // reversal.
        for (int i = 0; i < 8; ++i) beats.elements.emplace_back(i % 3 == 0);
        rhythm->Add("<onBeats>k__BackingField", MemberType::ArrayOf(Primitive::Boolean), &beats);
        rhythm->Add("Cell+<type>k__BackingField", MemberType::Class("Cell+Type", kLib), &Enum("Cell+Type", 4));
        rhythm->Add("Cell+<probability>k__BackingField", MemberType::Of(Primitive::Single), 1.0f);
        cells->elements[5] = rhythm;  // (2, 1)
        Node& items = graph.AddArray(MemberType::Class("BoardSectionV2", kLib), {4});
        // Four slots with one in use, matching the _size of 1 below.
        items.elements.resize(4);
        items.elements[0] = section;
        list = &graph.AddClass(kList, "");
        list->Add("_items", MemberType::Class("BoardSectionV2[]", kLib), &items);
        list->Add("_size", MemberType::Of(Primitive::Int32), std::int32_t{1});
        list->Add("_version", MemberType::Of(Primitive::Int32), std::int32_t{3});
        root->Add("sections", MemberType::System(kList), list);
    }
    std::vector<std::uint8_t> Bytes() const { return ObjectGraph::Write(graph); }
};

// Tests the reader without the writer's ToGraph step, so an error that both directions share
// cannot hide here.
TEST(LevelFile, AHandMadeStreamReadsIntoTheLevelItDescribes) {
    HandMade made;
    std::shared_ptr<LevelV2> level = LevelV2::Load(made.Bytes());
    ASSERT_TRUE(level);
    // Loading from bytes gives no file name to take over. Compare the end of the refusal test,
    // where the same graph read from a file is called after that file.
    EXPECT_EQ(level->name, "stored name") << "a built-in level keeps its stored name";
    EXPECT_EQ(level->length, 12);
    EXPECT_EQ(level->environmentType, 1);
    ASSERT_EQ(level->sections.size(), 1u);
    const BoardSectionV2& section = *level->sections[0];
    EXPECT_EQ(section.name, "wide");
    EXPECT_EQ(section.weighting(), 2.5f);
    EXPECT_EQ(section.size(), Index2(3, 2));
    ASSERT_TRUE(section(0, 1));
    EXPECT_EQ(section(0, 1), section(1, 0));
    EXPECT_EQ(section(0, 1)->type, Cell::Type::Coin);
    EXPECT_EQ(section(0, 1)->probability, 0.5f);
    EXPECT_FALSE(section(0, 0));
    auto* rhythm = dynamic_cast<const RhythmTrapCell*>(section(2, 1).get());
    ASSERT_TRUE(rhythm);
    EXPECT_EQ(rhythm->onBeats, (std::vector<bool>{true, false, false, true, false, false, true, false}));
    // Count goes by places in the grid, not by distinct objects: the one shared coin cell counts
    // twice.
    EXPECT_EQ(section.Count(Cell::Type::Coin), 2);
}

struct Refusal {
    const char* what;
    // Left empty for the truncated stream, where the damage is done to the bytes instead of the
    // graph.
    std::function<void(HandMade&)> spoil;
    // A part of the expected message; the test searches for it rather than comparing the whole
    // line.
    const char* reason;
};

TEST(LevelFile, LevelsTheRunCouldNotPlayAreRefusedWithTheirReasonAndTheOthersLoad) {
    // The member has to exist already, because the result of Find is dereferenced at once. It
    // replaces the value and leaves the declared member type alone.
    auto set = [](Node& node, const char* member, ObjectGraph::Value value) { node.Find(member)->value = value; };
    auto size = [](HandMade& m) { return ObjectGraph::NodeOf(m.section->Find("<size>k__BackingField")->value); };
    const Refusal cases[] = {
        {"length 0", [&](HandMade& m) { set(*m.root, "length", std::int32_t{0}); }, "length 0 is below 1"},
        {"negative length", [&](HandMade& m) { set(*m.root, "length", std::int32_t{-5}); }, "length -5 is below 1"},
        {"a section without rows",
         [&](HandMade& m) {
             set(*size(m), "y", std::int32_t{0});
             // The grid shrinks along with the size, to 3 x 0 on both sides. Were only the size
             // changed, the two would differ and the case would meet the mismatch message instead
             // of this one.
             m.cells->lengths = {3, 0};
             m.cells->elements.clear();
         },
         "\"wide\" has no rows"},
        {"a grid that differs from its size", [&](HandMade& m) { set(*size(m), "y", std::int32_t{5}); },
         "grid of 3 x 2 cells differs from its size 3 x 5"},
        {"a grid of one dimension", [&](HandMade& m) { m.cells->lengths = {6}; },
         "grid of 6 cells differs from its size 3 x 2"},
        {"a beat pattern of 7",
         [&](HandMade& m) {
             auto* beats = ObjectGraph::NodeOf(m.rhythm->Find("<onBeats>k__BackingField")->value);
             // Both the stated length and the elements go down to 7, so the array stays consistent
             // in itself and the number of beats is the only thing wrong.
             beats->lengths = {7};
             beats->elements.pop_back();
         },
         "beat pattern of 7 steps, not 8"},
        {"an unknown environment", [&](HandMade& m) { set(*m.root, "environmentType", std::int32_t{5}); },
         "environment 5 is unknown"},
        {"a negative environment", [&](HandMade& m) { set(*m.root, "environmentType", std::int32_t{-1}); },
         "environment -1 is unknown"},
        {"an unknown class", [&](HandMade& m) { m.rhythm->className = "DragonCell"; },
         "class DragonCell, which is not one of ours"},
        {"a negative weighting", [&](HandMade& m) { set(*m.section, "<weighting>k__BackingField", -1.0f); },
         "weighting -1"},
        {"a weighting that is not a number",
         [&](HandMade& m) { set(*m.section, "<weighting>k__BackingField", std::numeric_limits<float>::quiet_NaN()); },
         "which is not a number of 0 or more"},
        {"an infinite weighting",
         [&](HandMade& m) { set(*m.section, "<weighting>k__BackingField", std::numeric_limits<float>::infinity()); },
         "which is not a number of 0 or more"},
        {"a cell type outside the 16",
         [&](HandMade& m) {
             auto* type = ObjectGraph::NodeOf(m.rhythm->Find("Cell+<type>k__BackingField")->value);
             set(*type, "value__", std::int32_t{16});
         },
         "unknown type 16"},
        {"a list counting more than it holds", [&](HandMade& m) { set(*m.list, "_size", std::int32_t{9}); },
         "counts 9 sections in room for 4"},
        {"a missing start section", [&](HandMade& m) { set(*m.root, "startSection", std::monostate{}); },
         "no start section"},
        {"a truncated stream", nullptr, "at byte"},
    };
    TempFolder folder("quillmoor-level-refusals");
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // A new graph for each case, so the damage of one case does not carry over into the next.
        HandMade made;
        if (c.spoil) c.spoil(made);
        std::vector<std::uint8_t> bytes = made.Bytes();
        // Cutting the stream in half leaves a valid beginning that stops too early, so the reader
        // must notice the end by itself.
        if (!c.spoil) bytes.resize(bytes.size() / 2);
        const fs::path file = folder.path / "bad.txt";
        ASSERT_TRUE(Files::WriteAtomic(file, bytes));
        // Created after the file is written, so the single line expected below can only come from
        // Load.
        ErrorLog log;
        // A level that is damaged or cannot be played gives a null pointer and one logged error,
        // not an exception. The 5 is the number of environments: 0 to 4 would pass, and the case
        // with environment 5 sits just past the end.
        EXPECT_FALSE(LevelV2::Load(file, 5));
        ASSERT_EQ(log.lines.size(), 1u);
        // Calling rfind with position 0 tests for a prefix: it can match only at the very start of
        // the line.
        EXPECT_EQ(log.lines[0].rfind("Error loading Level at path " + file.string() + " ", 0), 0u) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
    }
    // The unspoilt graph loads, named after its file.
    const fs::path good = folder.path / "renamed.txt";
    ASSERT_TRUE(Files::WriteAtomic(good, HandMade().Bytes()));
    std::shared_ptr<LevelV2> level = LevelV2::Load(good, 5);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, "renamed");
}

// Two situations that are not handled by logging and returning null: the file holds a different
// kind of record, or it is not there. Both reach the caller as exceptions.
TEST(LevelFile, AFileHoldingAnotherRecordOrNoneGoesToTheCaller) {
    TempFolder folder("quillmoor-level-other");
    HandMade made;
    // Everything below the root stays a valid second-version graph, so the root's class name alone
    // decides.
    made.root->className = "Level";  // the first version's root
    ASSERT_TRUE(Files::WriteAtomic(folder.path / "old.txt", made.Bytes()));
    EXPECT_THROW(LevelV2::Load(folder.path / "old.txt"), LevelFile::NotALevel);
    EXPECT_THROW(LevelV2::Load(folder.path / "missing.txt"), std::runtime_error);
}

TEST(LevelFile, SavingWritesNameDotTxtAtomicallyAndStaysInItsFolder) {
    TempFolder folder("quillmoor-level-save");
    // Neither folder exists yet, so the first Save has to create both.
    const fs::path levels = folder.path / "made" / "levels";

    LevelV2 level("", 40, 2);
    level.Save(levels);
    EXPECT_EQ(level.name, "level name");
    ASSERT_TRUE(fs::exists(levels / "level name.txt"));
    std::shared_ptr<LevelV2> read = LevelV2::Load(levels / "level name.txt");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->length, 40);
    EXPECT_EQ(read->environmentType, 2);
    EXPECT_EQ(read->startSection->name, "start");
    EXPECT_EQ(read->startSection->size(), Index2(3, 4));
    EXPECT_EQ(read->startSection->weighting(), 1);
    EXPECT_TRUE(read->startSection->canShiftX);
    EXPECT_TRUE(read->sections.empty());

    // Names with a separator of either kind, an absolute path and the bare parent folder. The
    // backslash is refused too, although not every system treats it as a separator.
    for (const char* name : {"../escape", "a/b", "..\\escape", "/abs", ".."}) {
        SCOPED_TRACE(name);
        LevelV2 bad(name, 10, 0);
        EXPECT_THROW(bad.Save(levels), std::runtime_error);
    }
    // The places where "../escape" and "a/b" would have left something, had Save touched the disk
    // before checking the name.
    EXPECT_FALSE(fs::exists(levels.parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists(levels / "a"));

    // A write that fails part way leaves the old file whole.
    const std::vector<std::uint8_t> before = *Files::ReadBytes(levels / "level name.txt");
    level.length = 77;
    // The setting stays in force until it is set back to 0, so it must be reset before the save
    // further down, which has to succeed.
    Files::FailStepForTests(2);
    EXPECT_THROW(level.Save(levels), std::runtime_error);
    Files::FailStepForTests(0);
    EXPECT_EQ(*Files::ReadBytes(levels / "level name.txt"), before);
    level.Save(levels);
    EXPECT_EQ(LevelV2::Load(levels / "level name.txt")->length, 77);
}

}  // namespace

// Covers the first version's classes, whose sections carry rarity and difficulty where the second
// version has a weighting.
TEST(LevelFile, AFirstVersionLevelKeepsItsSectionsForTheConverterAndDrawsOneAtRandom) {
    Level old("old forest", 30, 2);
    auto ambush = std::make_shared<BoardSection>("ambush", 2);
    ambush->rarity = 0.5f;
    ambush->difficulty = 3;
    ambush->canShiftX = false;
    ambush->Set({1, 1}, std::make_shared<EnemyCell>());
    auto slope = std::make_shared<SlopeCell>();
    slope->direction = SlopeCell::Direction::Forward;
    ambush->Set({2, 0}, slope);
    old.sections = {ambush, std::make_shared<BoardSection>("clearing", 4)};

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillmoor-first-version";
    // Clears what an earlier run may have left, since a failed ASSERT below returns before the
    // clean-up is reached.
    std::filesystem::remove_all(folder);
    old.Save(folder);
    const std::filesystem::path file = folder / "old forest.txt";
    auto read = Level::Load(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "old forest");
    EXPECT_EQ(read->length, 30);
    EXPECT_EQ(read->environmentType, 2);
    ASSERT_TRUE(read->startSection);
    // The test never set a start section, so this one was made by the Level itself.
    EXPECT_EQ(read->startSection->size(), Index2(3, 4));
    ASSERT_EQ(read->sections.size(), 2u);
    const BoardSection& first = *read->sections[0];
    EXPECT_EQ(first.name, "ambush");
    EXPECT_EQ(first.rarity, 0.5f);
    EXPECT_EQ(first.difficulty, 3);
    EXPECT_FALSE(first.canShiftX);
    const BoardSection::Grid& cells = first.GetCells();
    ASSERT_EQ(cells.width, 3);
    ASSERT_EQ(cells.length, 2);
    // The grid is one flat vector, column after column: (x, y) is at x * length + y, so (1, 1)
    // with 2 rows is index 3.
    ASSERT_TRUE(cells.cells[1 * 2 + 1]);
    EXPECT_EQ(cells.cells[1 * 2 + 1]->className(), "EnemyCell");
    auto* readSlope = dynamic_cast<SlopeCell*>(first(2, 0).get());
    ASSERT_TRUE(readSlope);
    EXPECT_EQ(readSlope->direction, SlopeCell::Direction::Forward);

    // Each file opens only as its own version.
    auto bytes = Files::ReadBytes(file);
    ASSERT_TRUE(bytes);
    // Both directions are checked: the old file in the new loader and new bytes in the old one.
    // Each loader throws NotALevel instead of returning a half-read level.
    EXPECT_THROW(LevelV2::Load(*bytes), LevelFile::NotALevel);
    EXPECT_THROW(Level::Load(LevelFile::Write(LevelV2("new", 10, 0))), LevelFile::NotALevel);
    std::filesystem::remove_all(folder);

    bool drew[2] = {false, false};
    // 200 draws make it practically impossible to miss a section that has a fair share of the
    // chance.
    for (int i = 0; i < 200; ++i) {
        auto drawn = read->RandomSection();
        ASSERT_TRUE(drawn);
        drew[drawn == read->sections[0] ? 0 : 1] = true;
    }
    EXPECT_TRUE(drew[0] && drew[1]) << "both sections are drawn";
    // With no sections to draw from, the result is a null pointer, so callers have to check it.
    EXPECT_FALSE(Level("empty", 1, 0).RandomSection());
}
