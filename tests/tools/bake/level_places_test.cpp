// Every built-in level stands in a place the board view offers, and that place has a piece for every kind of cell
// the level draws: a cell without one is emptied silently on the board, so a gate, an enemy or a hazard drawn in a
// level would simply be missing from play. A template's cell type is read from its own components, or from those of
// the template it starts from.

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bake/level_drawing.h"
#include "board/cell.h"
#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"

namespace {

const std::filesystem::path kAssets = QM_SOURCE_ASSETS;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The cell type a piece template serves ("Coin", "ChaserTrap", ...), or an empty text when none is given.
std::string CellTypeOf(const std::string& name) {
    YAML::Node root = YAML::LoadFile((kAssets / (name + ".yaml")).string());
    if (const YAML::Node components = root["components"])
        for (const auto& component : components)
            if (component.second.IsMap() && component.second["cellType"])
                return component.second["cellType"].as<std::string>();
    return root["from"] ? CellTypeOf(root["from"].as<std::string>()) : std::string();
}

std::string NameOf(Cell::Type type) {
    for (const auto& [name, value] : EnumNames<Cell::Type>::list)
        if (value == type) return std::string(name);
    return "?";
}

TEST(Levels, EveryLevelsPlaceHasAPieceForEveryCellItDraws) {
    YAML::Node board = YAML::LoadFile((kAssets / "templates/board/board.yaml").string());
    std::vector<std::set<std::string>> places;
    for (const auto& environment : board["children"]["view"]["components"]["GameBoardView"]["environments"]) {
        std::set<std::string>& types = places.emplace_back();
        for (const auto& piece : environment["pieces"]) types.insert(CellTypeOf(piece.as<std::string>()));
    }
    ASSERT_FALSE(places.empty());

    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "levels")) {
        std::string name = Bake::LevelDrawingName("levels/" + entry.path().filename().string());
        if (name.empty()) continue;
        auto level = Bake::ParseLevelDrawing(ReadText(entry.path()), name);
        ++levels;
        const int place = level->environmentType;
        ASSERT_LT(place, static_cast<int>(places.size())) << name << " stands in a place the board view lacks";
        std::vector<const BoardSectionV2*> sections{level->startSection.get()};
        for (const auto& section : level->sections) sections.push_back(section.get());
        for (const BoardSectionV2* section : sections)
            for (int x = 0; x < section->size().x; ++x)
                for (int y = 0; y < section->size().y; ++y)
                    if (const auto& cell = (*section)(x, y)) {
                        EXPECT_TRUE(places[static_cast<size_t>(place)].contains(NameOf(cell->type)))
                            << name << ", " << section->name << ": place " << place << " has no piece for "
                            << NameOf(cell->type);
                    }
    }
    EXPECT_GT(levels, 0);
}

}  // namespace
