#pragma once
// The kinds of asset that the bake knows. A new kind is a file of its own that defines its maker, declared here and
// listed in AllKinds.

#include <memory>
#include <vector>

#include "bake/kind.h"

namespace Bake {

std::unique_ptr<Kind> MakeSpriteKind();
std::unique_ptr<Kind> MakeMusicKind();
std::unique_ptr<Kind> MakeEffectKind();
std::unique_ptr<Kind> MakeFontKind();
std::unique_ptr<Kind> MakeModelKind();
std::unique_ptr<Kind> MakeLevelKind();

/// Every kind; a source goes to the first that takes it.
std::vector<std::unique_ptr<Kind>> AllKinds();

}  // namespace Bake
