/*
 * Finds a spot above the hero's cell and plays sounds by name, doing nothing when there is no
 * SoundEffects instance.
 */
#include "run/buffs/kinds/kind_helpers.h"

#include "board/game_board.h"
#include "foundation/sound/sound_effects.h"
#include "run/player/player.h"

namespace BuffKinds {

Vec3 OverCell(const Player& player, const GameBoard* board) {
    Vec3 at = player.transform().position();
    if (board) at = board->GetCellPosition(board->GetPositionCell(at, false), true);
    // Only x and z are kept, so effects ignore the ground's height.
    return {at.x, 2, at.z};
}

void PlayAt(const std::string& sound, Vec3 position) {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(sound, position);
}

}  // namespace BuffKinds
