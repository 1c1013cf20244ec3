#pragma once
// Conveniences on renderers and render textures.

#include "foundation/core/index.h"

class Camera;
class Drawable;
class RenderTexture;
class Texture2D;

namespace XRenderer {

/// Whether the renderer's world box touches the camera's view.
bool IsVisibleFrom(Drawable& renderer, const Camera& camera);
/// Reads the destination's width by height pixels of `rt`, from `offset` (column, row from the bottom left), into
/// the destination's memory; nothing is sent to the graphics device. Needs a current drawing context.
void CopyToTexture2D(RenderTexture& rt, Texture2D& destination, Index2 offset);

}  // namespace XRenderer
