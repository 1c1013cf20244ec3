/*
 * Turns the class names in level files into cell objects, and lets rhythm and slope cells pass
 * their settings to the piece placed for them. Create and ClassNames read two hand-written tables
 * that must list the same names. AdjustPiece runs later, once the piece exists.
 */
#include "board/cell.h"

#include "board/piece.h"
#include "board/pieces/rhythm_trap.h"
#include "board/pieces/slope_effector.h"
#include "platform/scene/game_object.h"

namespace {

// Pairs a class name with a plain function that makes that cell.
struct Maker {
    std::string_view name;
    std::shared_ptr<Cell> (*make)();
};

// Returns the preset as a pointer to its base, so that every maker has the same signature.
template <class C>
std::shared_ptr<Cell> Make() {
    return std::make_shared<C>();
}

constexpr Maker kMakers[] = {
    {"Cell", [] { return std::make_shared<Cell>(); }},
    {"EnemyCell", Make<EnemyCell>},
    {"CoinCell", Make<CoinCell>},
    {"ItemCell", Make<ItemCell>},
    {"TrapCell", Make<TrapCell>},
    {"RhythmTrapCell", Make<RhythmTrapCell>},
    {"SlopeCell", Make<SlopeCell>},
    {"ShieldEnemyCell", Make<ShieldEnemyCell>},
    {"ProjectileEnemyCell", Make<ProjectileEnemyCell>},
    {"ChaserTrapCell", Make<ChaserTrapCell>},
    {"StickyTrapCell", Make<StickyTrapCell>},
    {"DebuffEnemyCell", Make<DebuffEnemyCell>},
    {"EmptyTargetCell", Make<EmptyTargetCell>},
    {"HoleCell", Make<HoleCell>},
    {"ChestCell", Make<ChestCell>},
    {"HexerCell", Make<HexerCell>},
};

// Holds the 16 names of kMakers in the same order. A new preset needs an entry in both tables, or
// ClassNames and Create will disagree.
constexpr std::string_view kNames[] = {"Cell",
                                       "EnemyCell",
                                       "CoinCell",
                                       "ItemCell",
                                       "TrapCell",
                                       "RhythmTrapCell",
                                       "SlopeCell",
                                       "ShieldEnemyCell",
                                       "ProjectileEnemyCell",
                                       "ChaserTrapCell",
                                       "StickyTrapCell",
                                       "DebuffEnemyCell",
                                       "EmptyTargetCell",
                                       "HoleCell",
                                       "ChestCell",
                                       "HexerCell"};

}  // namespace

std::string Cell::ToString() const { return std::string(TypeName(type)); }

void Cell::AdjustPiece(Piece& /*piece*/) const {}

// A piece without the matching component is a content error; it is left as placed.
void RhythmTrapCell::AdjustPiece(Piece& piece) const {
    if (auto* toggle = piece.gameObject().GetComponent<RhythmToggle>()) toggle->SetBeats(onBeats);
}

void SlopeCell::AdjustPiece(Piece& piece) const {
    struct Push {
        Index2 amount;
        float yaw;
    };
    // Indexed by the value of Direction, so the order must follow that enum: Forward is 2 and
    // picks {0, 1} with yaw 90.
    static constexpr Push kPushes[] = {{{-1, 0}, 0}, {{1, 0}, 180}, {{0, 1}, 90}, {{0, -1}, -90}};
    const auto which = static_cast<size_t>(direction);
    // A negative direction becomes a very large number in the cast to size_t, so this one test
    // refuses values on both sides of the range.
    if (which >= std::size(kPushes)) return;
    if (auto* slope = piece.gameObject().GetComponent<SlopeEffector>())
        slope->SetDirection(kPushes[which].amount, kPushes[which].yaw);
}

// "Cell" gives an Enemy cell with chance 0 until its fields are filled in, while a preset starts
// with its own type and chance 1. The names must match exactly, including case.
std::shared_ptr<Cell> Cell::Create(std::string_view className) {
    for (const Maker& maker : kMakers)
        if (maker.name == className) return maker.make();
    return nullptr;
}

std::span<const std::string_view> Cell::ClassNames() { return kNames; }

// The result points at the name table's string literals, so it stays valid after the call.
std::string_view Cell::TypeName(Type type) {
    for (const auto& [name, value] : EnumNames<Type>::values)
        if (value == type) return name;
    return {};
}
