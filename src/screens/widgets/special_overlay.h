#pragma once
// The full-screen picture that fades in over the game while a portal or a timed item is at work, and out again
// after. It is the child "special overlay" of the object tagged "ui canvas", found there on first use.

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/core/action.h"
#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_texture.h"

class CanvasGroup;
class UiImage;

class SpecialOverlay : public Component {
public:
    static void Describe(Type<SpecialOverlay>& type);

    static constexpr std::string_view kCanvasTag = "ui canvas";
    static constexpr std::string_view kChildName = "special overlay";

    /// Its alpha is what fades.
    Ref<CanvasGroup> canvasGroup;
    /// Every one shows the overlay's picture in its colour.
    std::vector<Ref<UiImage>> images;

    /// The overlay of the scene; null when the canvas or its child is missing.
    static SpecialOverlay* instance();

    /// Puts the picture and the colour on every image.
    void Initialize(std::shared_ptr<UiSprite> picture, Color color);
    /// Shows the overlay and fades it in from where its alpha stands, over `duration` default-clock units.
    void FadeIn(std::shared_ptr<UiSprite> picture, Color color, float duration);
    /// Fades out from where the alpha stands, then hides the overlay and calls `onComplete`. A fade that another fade
    /// replaces never calls its action.
    void FadeOut(float duration, Action onComplete = {});
    /// Hidden at once.
    void Clear();

    const LumoTween::TweenPtr& fade() const { return fade_; }

private:
    void StopFade();
    void SetAlpha(float alpha);
    float Alpha() const;
    void FadeOutAction(float duration) { FadeOut(duration); }

    LumoTween::TweenPtr fade_;
    static inline Ref<SpecialOverlay> cached_;
};
