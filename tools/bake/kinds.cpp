/*
 * Builds the list of kinds that main hands to RunBake; its order matters when two kinds take the
 * same source.
 */
#include "bake/kinds.h"

namespace Bake {

std::vector<std::unique_ptr<Kind>> AllKinds() {
    std::vector<std::unique_ptr<Kind>> kinds;
    kinds.push_back(MakeSpriteKind());
    kinds.push_back(MakeMusicKind());
    kinds.push_back(MakeEffectKind());
    kinds.push_back(MakeFontKind());
    kinds.push_back(MakeModelKind());
    kinds.push_back(MakeLevelKind());
    return kinds;
}

}  // namespace Bake
