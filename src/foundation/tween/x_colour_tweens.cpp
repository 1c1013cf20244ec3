/*
 * Builds colour tweens from a ColorValueUpdater and a setter that holds a Ref to the target, and
 * passes them to Tween::Make. Images and texts share one path through GraphicColour, while sprites
 * have their own through ColorFromTo. Flash is that shared path with a fixed length and ease, and
 * Pulse is a Flash set to loop before it is returned.
 */
#include "foundation/tween/x_colour_tweens.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace {

constexpr float kFlashUnits = 3;

LumoTween::TweenPtr GraphicColour(Graphic& graphic, const Color& fromColor, const Color& toColor, float duration,
                                  Ease ease, Action onComplete, bool autoStep) {
    auto setter = [target = Ref<Graphic>(&graphic)](const Color& c) {
        if (Graphic* g = target.get()) g->color = c;
    };
    auto updater = std::make_shared<LumoTween::ColorValueUpdater>(fromColor, toColor, std::move(setter));
    return LumoTween::Tween::Make(std::move(updater), duration, ease, std::move(onComplete), autoStep);
}

}  // namespace

namespace XImage {
LumoTween::TweenPtr ColorTo(Graphic& image, const Color& color, float duration, Ease ease, Action onComplete,
                            bool autoStep) {
    return GraphicColour(image, image.color, color, duration, ease, std::move(onComplete), autoStep);
}
}  // namespace XImage

namespace XSpriteRenderer {
LumoTween::TweenPtr ColorFromTo(SpriteRenderer& sprite, const Color& fromColor, const Color& toColor, float duration,
                                Ease ease, Action onComplete, bool autoStep) {
    auto setter = [target = Ref<SpriteRenderer>(&sprite)](const Color& c) {
        if (SpriteRenderer* s = target.get()) s->color = c;
    };
    auto updater = std::make_shared<LumoTween::ColorValueUpdater>(fromColor, toColor, std::move(setter));
    return LumoTween::Tween::Make(std::move(updater), duration, ease, std::move(onComplete), autoStep);
}
LumoTween::TweenPtr ColorFrom(SpriteRenderer& sprite, const Color& fromColor, float duration, Ease ease,
                              Action onComplete, bool autoStep) {
    // The sprite's present colour is the end here, not the start: a red sprite given white goes
    // from white back to red.
    return ColorFromTo(sprite, fromColor, sprite.color, duration, ease, std::move(onComplete), autoStep);
}
LumoTween::TweenPtr ColorTo(SpriteRenderer& sprite, const Color& toColor, float duration, Ease ease, Action onComplete,
                            bool autoStep) {
    return ColorFromTo(sprite, sprite.color, toColor, duration, ease, std::move(onComplete), autoStep);
}
}  // namespace XSpriteRenderer

namespace XText {
LumoTween::TweenPtr Flash(Text& text, const Color& fromColor, const Color& toColor, float) {
    // No completion action is passed and stepping is automatic, so a caller that must act at the
    // end subscribes to OnComplete of the returned tween.
    return GraphicColour(text, fromColor, toColor, kFlashUnits, EaseFunctions::easeOutSine, {}, true);
}
LumoTween::TweenPtr Pulse(Text& text, const Color& fromColor, const Color& toColor, float duration) {
    // The duration is handed on only to be dropped by Flash: a Pulse asked for 1 unit still gets a
    // tween of 3.
    LumoTween::TweenPtr tween = Flash(text, fromColor, toColor, duration);
    tween->Loop(LumoTween::LoopType::PingPongEase);
    return tween;
}
}  // namespace XText
