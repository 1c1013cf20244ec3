/*
 * Fades a tagged canvas child in and out through its canvas group's alpha. Callers reach it
 * through instance(), then start fades that each replace the one in fade_ and begin at the alpha
 * reached so far. The object is active from the start of a fade-in until a fade-out completes or
 * Clear is called.
 */
#include "screens/widgets/special_overlay.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"

void SpecialOverlay::Describe(Type<SpecialOverlay>& type) {
    type.Base<Component>()
        .Field("canvasGroup", &SpecialOverlay::canvasGroup)
        .Field("images", &SpecialOverlay::images)
        .Action("FadeOut", &SpecialOverlay::FadeOutAction)
        .Action("Clear", &SpecialOverlay::Clear);
}

SpecialOverlay* SpecialOverlay::instance() {
    // The search runs again whenever the cached reference reads null, which also covers an earlier
    // search that found no component.
    if (SpecialOverlay* live = cached_.get()) return live;
    GameObject* canvas = GameObject::FindWithTag(kCanvasTag);
    if (!canvas) return nullptr;
    Transform* child = canvas->transform().Find(kChildName);
    if (!child) return nullptr;
    SpecialOverlay* found = child->gameObject().GetComponent<SpecialOverlay>();
    cached_ = found;
    return found;
}

void SpecialOverlay::Initialize(std::shared_ptr<UiSprite> picture, Color color) {
    for (const Ref<UiImage>& ref : images)
        if (UiImage* image = ref.get()) {
            image->sprite = picture;
            image->color = color;
        }
}

void SpecialOverlay::FadeIn(std::shared_ptr<UiSprite> picture, Color color, float duration) {
    // The pictures are left alone when the first already shows this one in this colour. An overlay without images
    // has nothing to compare and nothing to set.
    UiImage* first = images.empty() ? nullptr : images.front().get();
    if (first && !(first->sprite == picture && first->color == color)) Initialize(std::move(picture), color);
    gameObject().SetActive(true);
    // Stopped before the new tween is made, so that two fades do not write the alpha in turn.
    StopFade();
    auto setter = [target = Ref<SpecialOverlay>(this)](const float& alpha) {
        if (SpecialOverlay* o = target.get()) o->SetAlpha(alpha);
    };
    // The duration is not shortened for a partial fade: from an alpha of 0.5 the remaining half
    // still takes all of it.
    fade_ = LumoTween::Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>(Alpha(), 1.0f, setter), duration,
                                   EaseFunctions::easeOutQuart);
}

void SpecialOverlay::FadeOut(float duration, Action onComplete) {
    StopFade();
    Ref<SpecialOverlay> self(this);
    auto setter = [self](const float& alpha) {
        if (SpecialOverlay* o = self.get()) o->SetAlpha(alpha);
    };
    auto done = [self, onComplete = std::move(onComplete)] {
        // Hidden before the action runs, so that an action that calls FadeIn leaves the overlay
        // active; the other way round, this line would hide it again.
        if (SpecialOverlay* o = self.get()) o->gameObject().SetActive(false);
        if (onComplete) onComplete();
    };
    fade_ = LumoTween::Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>(Alpha(), 0.0f, setter), duration,
                                   EaseFunctions::easeIn, done);
}

void SpecialOverlay::Clear() {
    // Must come first, or a running fade could raise the alpha again after it is set to 0.
    StopFade();
    SetAlpha(0);
    gameObject().SetActive(false);
}

void SpecialOverlay::StopFade() {
    if (fade_) fade_->Stop(false);
}

void SpecialOverlay::SetAlpha(float alpha) {
    if (CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
}

float SpecialOverlay::Alpha() const {
    CanvasGroup* group = canvasGroup.get();
    // With no group the alpha reads as 0 and SetAlpha does nothing, yet a completed fade-out still
    // hides the object.
    return group ? group->alpha : 0;
}
