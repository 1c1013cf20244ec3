#pragma once
// What particles are drawn with when content gives no material: billboards take a soft round dot, blended over
// what is behind them; cubes take the renderer's plain lit material, coloured per particle.

#include <memory>

class Material;
class Texture2D;

namespace ParticleMaterials {

/// The name under which the soft dot is found among the textures, for materials that content writes.
inline constexpr const char* kDotName = "particle dot";

/// A white disc that fades from its centre to nothing at its rim, 64 texels across.
std::shared_ptr<Texture2D> SoftDot();
/// Unlit, alpha-blended, the soft dot.
std::shared_ptr<Material> Billboard();
/// Puts the soft dot among the shared textures under kDotName.
void AddTextures();

}  // namespace ParticleMaterials
