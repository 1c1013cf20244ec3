#pragma once
// Levels drawn as text (levels/NAME.level.yaml) and baked into the level files the game reads (levels/NAME.txt). A
// drawing gives the level's length and environment, its start section and its drawn sections, each as rows of one
// character per cell, seen from above with the player going up the page: the last line is the section's first row.
//
//   length: 90
//   environment: 0
//   legend:                    # characters of this level's own, beside the standard ones
//     C: {type: Coin, chance: 0.5}
//     R: {type: RhythmTrap, beats: "x...x..."}
//   start: |
//     ...
//     .c.
//   sections:
//     - name: coin lane
//       weight: 2
//       shift: false           # true when left out
//       rows: |
//         c.c
//         .e.
//
// Every row of a level is as wide as its first; every section has an even number of rows (so the checkerboard that
// the hops follow carries on across sections). See docs/content.md for the standard characters.

#include <memory>
#include <string>
#include <string_view>

#include "board/level/level_v2.h"

namespace Bake {

/// The level that the drawing describes, named `name`. Throws BakeError naming the section, line and character of
/// what is wrong.
std::shared_ptr<LevelV2> ParseLevelDrawing(std::string_view yaml, const std::string& name);

/// "levels/forest.level.yaml" gives "forest"; "" when the path is not a level drawing.
std::string LevelDrawingName(std::string_view relative);

}  // namespace Bake
