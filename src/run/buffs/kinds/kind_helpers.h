#pragma once
// Small helpers the buff kinds share: where over the hero's cell an effect stands, and a sound played by name.

#include <string>

#include "platform/core/math.h"

class GameBoard;
class Player;

namespace BuffKinds {
/// The centre of the hero's cell at height 2 (the hero's own position when there is no board).
Vec3 OverCell(const Player& player, const GameBoard* board);
/// Plays a sound of the library at a point, on scaled time.
void PlayAt(const std::string& sound, Vec3 position);
}  // namespace BuffKinds
