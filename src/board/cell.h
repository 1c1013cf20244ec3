#pragma once
// The record of one cell of a level section: what stands there and the chance (0..1) that it is kept each time the
// section is laid onto the board. The presets are the cell kinds that level files name by class; the board holds the
// very cell objects of the loaded sections, shared and never copied.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/codec.h"

class Piece;

class Cell {
public:
    /// The kinds of cell, with the numbers that level files store.
    enum class Type : std::int32_t {
        Enemy = 0,
        Coin = 1,
        Pickup = 2,
        Trap = 3,
        RhythmTrap = 4,
        Slope = 5,
        ShieldEnemy = 6,
        ProjectileEnemy = 7,
        ChaserTrap = 8,
        StickyTrap = 9,
        DebuffEnemy = 10,
        Heal = 11,
        EmptyTarget = 12,
        Hole = 13,
        Chest = 14,
        HexerEnemy = 15,
    };
    static constexpr int kTypeCount = 16;

    Cell() = default;
    Cell(Type type, float probability) : type(type), probability(probability) {}
    virtual ~Cell() = default;

    Type type = Type::Enemy;
    float probability = 0;

    /// The class name under which level files store this cell.
    virtual std::string_view className() const { return "Cell"; }
    /// The type's name, such as "Enemy".
    virtual std::string ToString() const;
    /// Called by the board view once it has placed a piece for this cell; the base does nothing.
    virtual void AdjustPiece(Piece& piece) const;

    /// A new cell of the named class (a preset or "Cell" itself) as its constructor makes it; null for a name that is
    /// not one of them.
    static std::shared_ptr<Cell> Create(std::string_view className);
    /// The class names that Create knows.
    static std::span<const std::string_view> ClassNames();
    /// "Enemy" .. "HexerEnemy"; "" outside the 16 types.
    static std::string_view TypeName(Type type);
};

/// A preset: a cell of one fixed type, kept with chance 1 when made.
template <Cell::Type T>
class PresetCell : public Cell {
public:
    PresetCell() : Cell(T, 1) {}
};

#define QM_PRESET_CELL(Name, CellType)                                \
    class Name : public PresetCell<Cell::Type::CellType> {            \
    public:                                                           \
        std::string_view className() const override { return #Name; } \
    }

QM_PRESET_CELL(EnemyCell, Enemy);
QM_PRESET_CELL(CoinCell, Coin);
QM_PRESET_CELL(ItemCell, Pickup);
QM_PRESET_CELL(TrapCell, Trap);
QM_PRESET_CELL(ShieldEnemyCell, ShieldEnemy);
QM_PRESET_CELL(ProjectileEnemyCell, ProjectileEnemy);
QM_PRESET_CELL(ChaserTrapCell, ChaserTrap);
QM_PRESET_CELL(StickyTrapCell, StickyTrap);
QM_PRESET_CELL(DebuffEnemyCell, DebuffEnemy);
QM_PRESET_CELL(EmptyTargetCell, EmptyTarget);
QM_PRESET_CELL(HoleCell, Hole);
QM_PRESET_CELL(ChestCell, Chest);
QM_PRESET_CELL(HexerCell, HexerEnemy);

#undef QM_PRESET_CELL

/// A trap that is up on some steps of an 8-step beat pattern.
class RhythmTrapCell : public PresetCell<Cell::Type::RhythmTrap> {
public:
    static constexpr int kSteps = 8;
    std::string_view className() const override { return "RhythmTrapCell"; }
    /// Hands the pattern to the placed piece's rhythm toggle.
    void AdjustPiece(Piece& piece) const override;
    /// One flag per step of the pattern; always kSteps long (the reader refuses any other length).
    std::vector<bool> onBeats = std::vector<bool>(kSteps, false);
};

/// A slope that pushes a move on in one direction.
class SlopeCell : public PresetCell<Cell::Type::Slope> {
public:
    enum class Direction : std::int32_t { Left = 0, Right = 1, Forward = 2, Back = 3 };
    std::string_view className() const override { return "SlopeCell"; }
    /// Points the placed piece's slope: Left (-1, 0) at yaw 0, Right (1, 0) at 180, Forward (0, 1) at 90 and Back
    /// (0, -1) at -90 degrees.
    void AdjustPiece(Piece& piece) const override;
    Direction direction = Direction::Left;
};

template <>
struct EnumNames<Cell::Type> {
    static constexpr std::pair<std::string_view, Cell::Type> list[] = {{"Enemy", Cell::Type::Enemy},
                                                                       {"Coin", Cell::Type::Coin},
                                                                       {"Pickup", Cell::Type::Pickup},
                                                                       {"Trap", Cell::Type::Trap},
                                                                       {"RhythmTrap", Cell::Type::RhythmTrap},
                                                                       {"Slope", Cell::Type::Slope},
                                                                       {"ShieldEnemy", Cell::Type::ShieldEnemy},
                                                                       {"ProjectileEnemy", Cell::Type::ProjectileEnemy},
                                                                       {"ChaserTrap", Cell::Type::ChaserTrap},
                                                                       {"StickyTrap", Cell::Type::StickyTrap},
                                                                       {"DebuffEnemy", Cell::Type::DebuffEnemy},
                                                                       {"Heal", Cell::Type::Heal},
                                                                       {"EmptyTarget", Cell::Type::EmptyTarget},
                                                                       {"Hole", Cell::Type::Hole},
                                                                       {"Chest", Cell::Type::Chest},
                                                                       {"HexerEnemy", Cell::Type::HexerEnemy}};
    static constexpr std::span<const std::pair<std::string_view, Cell::Type>> values{list};
};

template <>
struct EnumNames<SlopeCell::Direction> {
    static constexpr std::pair<std::string_view, SlopeCell::Direction> list[] = {
        {"Left", SlopeCell::Direction::Left},
        {"Right", SlopeCell::Direction::Right},
        {"Forward", SlopeCell::Direction::Forward},
        {"Back", SlopeCell::Direction::Back}};
    static constexpr std::span<const std::pair<std::string_view, SlopeCell::Direction>> values{list};
};
