#pragma once
// The player character: the piece that hops up the board. Every character template of the roster carries one, with
// its kind and name; during a run it counts the points, gold, distance and kill streaks that the end of the run
// hands to the saved game and the challenges. The hop itself, its controllers and the character's view come with the
// run.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/core/index.h"
#include "platform/core/event.h"
#include "platform/scene/codec.h"
#include "platform/scene/game_object.h"
#include "run/player/character.h"

class Player : public Component {
public:
    enum class Gender { Male = 0, Female = 1, None = 2 };

    static void Describe(Type<Player>& type);

    Character type = Character::Ninja;
    Gender gender = Gender::None;
    /// The display name, as the character select and prize cards show it.
    std::string characterName;

    // Run counters, read when the run ends.
    std::int64_t points = 0;
    std::int32_t coins = 0;
    /// Rows travelled: the current row plus the skipped rows plus 1.
    std::int32_t distance = 0;
    std::int32_t bestKillStreak = 0;
    std::int32_t currentKillStreak = 0;
    std::int32_t chestsCollected = 0;

    /// Raised with the hop's delta just before each hop starts.
    Event<Index2> onMoveStart;
};

template <>
struct EnumNames<Player::Gender> {
    static constexpr std::pair<std::string_view, Player::Gender> list[] = {
        {"Male", Player::Gender::Male}, {"Female", Player::Gender::Female}, {"None", Player::Gender::None}};
    static constexpr std::span<const std::pair<std::string_view, Player::Gender>> values{list};
};
