#pragma once
// Colour tweens of interface images, sprites and interface texts. Each setter writes the colour only while its target
// exists. XText's flash and pulse always last 3 units of the default clock with ease-out sine: their `duration`
// argument has no effect, as the interface's timing was tuned with it so.

#include "foundation/tween/tween.h"

class Graphic;
class SpriteRenderer;
class Text;

namespace XImage {
/// From the image's colour now to `color`.
LumoTween::TweenPtr ColorTo(Graphic& image, const Color& color, float duration, Ease ease = nullptr,
                            Action onComplete = {}, bool autoStep = true);
}  // namespace XImage

namespace XSpriteRenderer {
LumoTween::TweenPtr ColorFromTo(SpriteRenderer& sprite, const Color& fromColor, const Color& toColor, float duration,
                                Ease ease = nullptr, Action onComplete = {}, bool autoStep = true);
LumoTween::TweenPtr ColorFrom(SpriteRenderer& sprite, const Color& fromColor, float duration, Ease ease = nullptr,
                              Action onComplete = {}, bool autoStep = true);
LumoTween::TweenPtr ColorTo(SpriteRenderer& sprite, const Color& toColor, float duration, Ease ease = nullptr,
                            Action onComplete = {}, bool autoStep = true);
}  // namespace XSpriteRenderer

namespace XText {
/// From `fromColor` to `toColor` over 3 units, on the default clock.
LumoTween::TweenPtr Flash(Text& text, const Color& fromColor, const Color& toColor, float duration);
/// Flash, swinging back and forth forever.
LumoTween::TweenPtr Pulse(Text& text, const Color& fromColor, const Color& toColor, float duration);
}  // namespace XText
