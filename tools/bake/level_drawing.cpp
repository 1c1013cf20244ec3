/*
 * Turns a YAML drawing into a LevelV2, throwing BakeError at the first thing it cannot accept.
 * ParseLevelDrawing checks the top-level keys, then Legend lays the drawing's own characters over
 * the standard ones to give a map from character to Brush. Section looks up the characters of a
 * block of rows in that map and has the brush make a cell for each place. The start section must
 * be read first: it sets the width that the later sections are held to.
 */
#include "bake/level_drawing.h"

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/bake_error.h"
#include "board/cell.h"

namespace Bake {
namespace {

/// What a character of a drawing makes: a cell class, its type where the class leaves it open, its chance and data.
struct Brush {
    // The name handed to Cell::Create.
    std::string className;
    // Read by Make just for the class "Cell"; a preset class brings its own type.
    Cell::Type type = Cell::Type::Enemy;
    float chance = 1;
    // Empty leaves the pattern that the created cell already has.
    std::vector<bool> beats;  // RhythmTrap only
    SlopeCell::Direction direction = SlopeCell::Direction::Left;

    // Called once per drawn place, so a brush serves as a template and what is set here goes to
    // the cell just created.
    std::shared_ptr<Cell> Make() const {
        std::shared_ptr<Cell> cell = Cell::Create(className);
        if (className == "Cell") cell->type = type;
        cell->probability = chance;
        // The casts give null for other classes, so the direction and beats of a brush are ignored
        // there.
        if (auto* slope = dynamic_cast<SlopeCell*>(cell.get())) slope->direction = direction;
        if (auto* rhythm = dynamic_cast<RhythmTrapCell*>(cell.get()); rhythm && !beats.empty()) rhythm->onBeats = beats;
        return cell;
    }
};

/// The preset class of a type; "Cell" for Heal, which has none.
std::string ClassOf(Cell::Type type) {
    // Creates a cell of each class to read its type, and the first match wins. "Cell" is skipped
    // so that its default type cannot hide a preset. For Heal the loop finds nothing, and Make
    // then writes the type into a plain cell.
    for (std::string_view name : Cell::ClassNames())
        if (name != "Cell" && Cell::Create(name)->type == type) return std::string(name);
    return "Cell";
}

// The values follow the order of Brush's fields, so reordering those means changing this line too.
Brush Standard(Cell::Type type) { return {ClassOf(type), type, 1, {}, SlopeCell::Direction::Left}; }

Brush Slope(SlopeCell::Direction direction) {
    Brush brush = Standard(Cell::Type::Slope);
    brush.direction = direction;
    return brush;
}

// Has no '.', which Section reads as an empty place and Legend refuses as a key. Returned by
// value, so that Legend can overwrite entries for one drawing without touching another.
std::map<char, Brush> StandardBrushes() {
    using T = Cell::Type;
    return {
        {'e', Standard(T::Enemy)},
        {'c', Standard(T::Coin)},
        {'p', Standard(T::Pickup)},
        {'t', Standard(T::Trap)},
        {'r', Standard(T::RhythmTrap)},
        {'<', Slope(SlopeCell::Direction::Left)},
        {'>', Slope(SlopeCell::Direction::Right)},
        {'^', Slope(SlopeCell::Direction::Forward)},
        {'v', Slope(SlopeCell::Direction::Back)},
        {'s', Standard(T::ShieldEnemy)},
        {'a', Standard(T::ProjectileEnemy)},
        {'x', Standard(T::ChaserTrap)},
        {'g', Standard(T::StickyTrap)},
        {'d', Standard(T::DebuffEnemy)},
        {'+', Standard(T::Heal)},
        {'o', Standard(T::EmptyTarget)},
        {'h', Standard(T::Hole)},
        {'$', Standard(T::Chest)},
        {'w', Standard(T::HexerEnemy)},
    };
}

std::string Where(const YAML::Node& node) { return fmt::format("line {}", node.Mark().line + 1); }

// Turns "x...x..." into eight flags of which the first and the fifth are true.
std::vector<bool> ParseBeats(const YAML::Node& node, const std::string& where) {
    std::string text = node.as<std::string>();
    if (text.size() != RhythmTrapCell::kSteps)
        throw BakeError(
            fmt::format("{}: a beat pattern has 8 steps, 'x' for up and '.' for down, not \"{}\"", where, text));
    std::vector<bool> beats;
    for (char c : text) {
        if (c != 'x' && c != '.')
            throw BakeError(fmt::format("{}: a beat pattern has only 'x' and '.', not '{}'", where, c));
        beats.push_back(c == 'x');
    }
    return beats;
}

std::map<char, Brush> Legend(const YAML::Node& legend) {
    std::map<char, Brush> brushes = StandardBrushes();
    // This is for a drawing without a legend. A `legend:` key with nothing after it is defined but
    // null, and fails the next check.
    if (!legend) return brushes;
    if (!legend.IsMap()) throw BakeError(Where(legend) + ": the legend maps characters to cells");
    for (const auto& entry : legend) {
        const std::string key = entry.first.as<std::string>();
        const std::string where = Where(entry.first);
        // The size is in bytes, so a character outside ASCII is refused, as UTF-8 takes several
        // bytes for it. A blank cannot be a key because Lines strips blanks from row ends. The
        // cast is needed since isspace is undefined for negative values.
        if (key.size() != 1 || key[0] == '.' || std::isspace(static_cast<unsigned char>(key[0])))
            throw BakeError(fmt::format("{}: \"{}\" is not one character other than '.'", where, key));
        const YAML::Node& meaning = entry.second;
        if (!meaning.IsMap() || !meaning["type"]) throw BakeError(where + ": a legend entry names its type");
        const std::string typeName = meaning["type"].as<std::string>();
        std::optional<Cell::Type> type;
        // Names are compared exactly, upper and lower case included; an unknown one leaves `type`
        // empty.
        for (const auto& [name, value] : EnumNames<Cell::Type>::values)
            if (name == typeName) type = value;
        if (!type) throw BakeError(fmt::format("{}: \"{}\" is not a cell type", where, typeName));
        // Starts from the type's standard brush, not from what the character meant before: '>'
        // redefined as {type: Slope} without a direction points Left, not Right.
        Brush brush = Standard(*type);
        if (meaning["chance"]) {
            brush.chance = meaning["chance"].as<float>();
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too.
            if (!(brush.chance >= 0 && brush.chance <= 1))
                throw BakeError(fmt::format("{}: a chance lies between 0 and 1", where));
        }
        if (meaning["beats"]) {
            if (*type != Cell::Type::RhythmTrap) throw BakeError(where + ": only a RhythmTrap has beats");
            brush.beats = ParseBeats(meaning["beats"], where);
        }
        if (meaning["direction"]) {
            if (*type != Cell::Type::Slope) throw BakeError(where + ": only a Slope has a direction");
            const std::string direction = meaning["direction"].as<std::string>();
            bool found = false;
            for (const auto& [name, value] : EnumNames<SlopeCell::Direction>::values)
                if (name == direction) brush.direction = value, found = true;
            if (!found)
                throw BakeError(fmt::format("{}: \"{}\" is not Left, Right, Forward or Back", where, direction));
        }
        // Replaces a standard character of the same key for this drawing.
        brushes[key[0]] = brush;
    }
    return brushes;
}

/// The lines of a block of rows, blank lines and trailing blanks dropped.
std::vector<std::string> Lines(const std::string& block) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound includes the block's size, where the search finds no line end and start moves past
    // it, ending the loop. "ab\n\ncd" is read from 0, 3 and 4, then start becomes 7, past the size
    // of 6; the empty line at 3 is dropped.
    while (start <= block.size()) {
        size_t end = block.find('\n', start);
        if (end == std::string::npos) end = block.size();
        std::string line = block.substr(start, end - start);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        // Blanks at the front of a line stay and count as columns; Section then refuses them, as a
        // blank cannot be in the map.
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// `width` goes in and out: 0 means that no section has been read yet, and the first one sets it
// for those that follow.
std::shared_ptr<BoardSectionV2> Section(const std::string& name, const YAML::Node& rows,
                                        const std::map<char, Brush>& brushes, int& width) {
    const std::string where = fmt::format("section \"{}\" ({})", name, Where(rows));
    if (!rows || !rows.IsScalar()) throw BakeError(where + ": its rows are a block of text");
    std::vector<std::string> lines = Lines(rows.as<std::string>());
    if (lines.empty()) throw BakeError(where + ": it has no rows");
    if (lines.size() % 2 != 0)
        throw BakeError(fmt::format("{}: it has {} rows; a section has an even number", where, lines.size()));
    // Lines drops empty lines, so the first row has at least one character and a real width cannot
    // be 0.
    if (width == 0) width = static_cast<int>(lines[0].size());
    const int length = static_cast<int>(lines.size());
    auto section = std::make_shared<BoardSectionV2>(name, length);
    section->SetSize(width, length);
    for (int i = 0; i < length; ++i) {
        const std::string& line = lines[static_cast<size_t>(i)];
        if (static_cast<int>(line.size()) != width)
            throw BakeError(fmt::format("{}: row \"{}\" is {} cells wide, not {}", where, line, line.size(), width));
        const int row = length - 1 - i;  // the last line is the first row
        for (int column = 0; column < width; ++column) {
            const char c = line[static_cast<size_t>(column)];
            if (c == '.') continue;
            auto brush = brushes.find(c);
            if (brush == brushes.end())
                throw BakeError(fmt::format("{}: '{}' in row \"{}\" is neither a standard character nor in the legend",
                                            where, c, line));
            section->Set({column, row}, brush->second.Make());
        }
    }
    return section;
}

}  // namespace

// LevelKind uses this both to decide whether it takes a source and to name its output, so an empty
// result means the source is not taken.
std::string LevelDrawingName(std::string_view relative) {
    constexpr std::string_view prefix = "levels/", suffix = ".level.yaml";
    if (!relative.starts_with(prefix) || !relative.ends_with(suffix)) return {};
    // The prefix contains no '.', so it cannot overlap the suffix and the subtraction cannot wrap.
    // For "levels/forest.level.yaml" it is 24 - 7 - 11 = 6, the length of "forest".
    std::string_view name = relative.substr(prefix.size(), relative.size() - prefix.size() - suffix.size());
    // Refuses "levels/.level.yaml" and drawings in subfolders.
    if (name.empty() || name.find('/') != std::string_view::npos) return {};
    return std::string(name);
}

std::shared_ptr<LevelV2> ParseLevelDrawing(std::string_view yaml, const std::string& name) {
    YAML::Node root;
    try {
        root = YAML::Load(std::string(yaml));
    } catch (const YAML::Exception& error) {
        throw BakeError(std::string("the drawing is not YAML: ") + error.what());
    }
    if (!root.IsMap()) throw BakeError("a level drawing is a map of length, environment, start and sections");
    // Unknown keys are refused before anything is built, so a misspelt "sections" is reported
    // instead of giving a level without them.
    for (const auto& entry : root) {
        const std::string key = entry.first.as<std::string>();
        if (key != "length" && key != "environment" && key != "legend" && key != "start" && key != "sections")
            throw BakeError(fmt::format("{}: \"{}\" is not a part of a level drawing", Where(entry.first), key));
    }
    // Covers the conversions below, such as `length: long`, whose YAML exception is turned into a
    // BakeError with its line. The BakeErrors thrown inside pass through unchanged.
    try {
        if (!root["length"] || !root["environment"] || !root["start"])
            throw BakeError("a level drawing gives its length, environment and start section");
        const int length = root["length"].as<int>();
        if (length < 1) throw BakeError(fmt::format("{}: a level is at least 1 row long", Where(root["length"])));
        const int environment = root["environment"].as<int>();
        if (environment < 0)
            throw BakeError(fmt::format("{}: an environment is 0 or more", Where(root["environment"])));
        auto level = std::make_shared<LevelV2>(name, length, environment);
        const std::map<char, Brush> brushes = Legend(root["legend"]);
        // Shared by the calls to Section below, so it must stay outside the loop.
        int width = 0;
        level->startSection = Section("start", root["start"], brushes, width);
        // The start is laid as drawn, so that what it leads up to (the gate, the tutorial's steps) stays in its lane.
        level->startSection->canShiftX = false;
        // The list may be left out, which gives a level with just its start section.
        if (const YAML::Node& sections = root["sections"]) {
            if (!sections.IsSequence()) throw BakeError(Where(sections) + ": the sections are a list");
            for (const YAML::Node& entry : sections) {
                if (!entry.IsMap() || !entry["name"] || !entry["rows"])
                    throw BakeError(Where(entry) + ": a section gives its name and rows");
                auto section = Section(entry["name"].as<std::string>(), entry["rows"], brushes, width);
                if (entry["weight"]) {
                    const float weight = entry["weight"].as<float>();
                    // YAML can spell infinity and NaN as numbers, so the value must be tested for
                    // being finite; 0 is accepted.
                    if (!std::isfinite(weight) || weight < 0)
                        throw BakeError(fmt::format("{}: a weight is a number of 0 or more", Where(entry["weight"])));
                    section->SetWeighting(weight);
                }
                // Without the key, the section keeps the setting it was created with.
                if (entry["shift"]) section->canShiftX = entry["shift"].as<bool>();
                level->sections.push_back(section);
            }
        }
        return level;
    } catch (const YAML::Exception& error) {
        throw BakeError(fmt::format("line {}: {}", error.mark.line + 1, error.msg));
    }
}

}  // namespace Bake
