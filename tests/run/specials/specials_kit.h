#pragma once
// A run for the specials and summons: the small run of the run kit with an endless board that holds the cells a test
// lays out, a life bar and a charge bar on the player, and pieces placed in cells.

#include <memory>
#include <vector>

#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"
#include "board/pieces/board_markers.h"
#include "run/health/health_effector.h"
#include "run/hud/lifebar.h"
#include "run/run_kit.h"

class SpecialsWorld : public RunWorld {
protected:
    SpecialsWorld() {
        // The kit's finite board steps aside for one that holds typed cells.
        board->gameObject().SetTag("Untagged");
        GameObject& grid = GameObject::Create("typed board");
        grid.SetTag("board");
        grid.SetActive(false);
        cells = &grid.AddComponent<GameBoardInfinite>();
        cells->width = 3;
        grid.SetActive(true);
        Piece::SetBoard(cells);
    }

    /// Lays out one section: a cell of `type` at each centred cell given.
    void Lay(const std::vector<std::pair<Index2, Cell::Type>>& laid, int rows = 40) {
        auto level = std::make_shared<LevelV2>("L", 10, 0);
        BoardSectionV2 section("s", rows);
        for (const auto& [cell, type] : laid) section.Set(cells->AsZeroIndex(cell), std::make_shared<Cell>(type, 1.0f));
        cells->Load(level, section, 0, true);
    }

    /// The player of the kit with its own contact damage, a charge bar of three cells and a life bar kept out
    /// of the way.
    Player& MakeHero() {
        Player& hero = MakePlayer();
        contact = &hero.gameObject().AddComponent<HealthEffector>();
        contact->healthEffect = -1;
        bar = &MakeChargeBar({0, 0, 0});
        hero.SetChargeBar(bar);
        return hero;
    }

    /// An indestructible block with a collider in a cell.
    GameObject& Block(Index2 cell) {
        GameObject& block = GameObject::Create("block");
        block.transform().SetPosition(cells->GetCellPosition(cell, true));
        block.AddComponent<Unbreakable>();
        auto& box = block.AddComponent<BoxCollider>();
        box.size = {0.9f, 1, 0.9f};
        box.center = {0, 0.5f, 0};
        return block;
    }

    void Seconds(float seconds, float fps = 60) { Frames(static_cast<int>(seconds * fps + 0.5f), fps); }

    GameBoardInfinite* cells = nullptr;
    HealthEffector* contact = nullptr;
    ChargeBar* bar = nullptr;
};
