#pragma once
// The loaders that find drawing assets in the game's resources: a texture "sprites/coin" is the picture file of that
// path (".png"), and a sprite of a name is the whole of the texture of that name, with the fields that a file of the
// name and ".yaml" gives (sprite.h). Meshes come from the baker's loader, which the game sets.

namespace RenderAssets {

/// Sets the texture and sprite stores' loaders to read through Resources.
void InstallLoaders();

}  // namespace RenderAssets
