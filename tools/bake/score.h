#pragma once
// What the bake reads from an ABC score itself, beside what abc2midi makes of it: that the file holds one tune,
// whether it loops, and which note counts as a beat. A comment line "% bake: once" marks a piece that plays once
// (a bridge), whose tail rings on past its end; any other piece loops. The beat is the note of the tempo field
// ("Q:1/4=120", "Q:3/8=40"), or a quarter note when there is none.

#include <string_view>

namespace Bake {

struct Score {
    bool loops = true;
    double beatInQuarters = 1;  ///< The length of a beat in quarter notes: 1.5 for "Q:3/8=40".
};

/// Throws BakeError when the file holds no tune or several, when the tempo field gives no note ("Q:120"), or when a
/// "bake:" comment is not understood.
Score ReadScore(std::string_view abc);

}  // namespace Bake
