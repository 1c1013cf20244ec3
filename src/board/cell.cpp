#include "board/cell.h"

namespace {

struct Maker {
    std::string_view name;
    std::shared_ptr<Cell> (*make)();
};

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

std::shared_ptr<Cell> Cell::Create(std::string_view className) {
    for (const Maker& maker : kMakers)
        if (maker.name == className) return maker.make();
    return nullptr;
}

std::span<const std::string_view> Cell::ClassNames() { return kNames; }

std::string_view Cell::TypeName(Type type) {
    for (const auto& [name, value] : EnumNames<Type>::values)
        if (value == type) return name;
    return {};
}
