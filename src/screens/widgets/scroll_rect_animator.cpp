/*
 * Moves a scroll view sideways with one tween at a time. Both the jumps to an end and the relative
 * scrolls go through ScrollToX, which stops the running tween, reads where the view stands and
 * eases from there.
 */
#include "screens/widgets/scroll_rect_animator.h"

#include <algorithm>

#include "platform/scene/type.h"
#include "platform/ui/scroll_rect.h"

void ScrollRectAnimator::Describe(Type<ScrollRectAnimator>& type) {
    type.Base<Component>()
        .Field("scroll", &ScrollRectAnimator::scroll)
        .Field("scrollDuration", &ScrollRectAnimator::scrollDuration)
        .Action("ScrollToX", &ScrollRectAnimator::ScrollToX)
        .Action("ScrollToStartX", &ScrollRectAnimator::ScrollToStartX)
        .Action("ScrollToEndX", &ScrollRectAnimator::ScrollToEndX)
        .Action("ScrollByX", &ScrollRectAnimator::ScrollByX)
        .Action("Stop", &ScrollRectAnimator::Stop);
}

void ScrollRectAnimator::ScrollToX(float x) {
    Stop();
    ScrollRect* view = scroll.get();
    if (!view) return;
    // Captures the Ref and resolves it on each step, so a step that finds no view does nothing.
    auto setter = [target = scroll](const float& value) {
        if (ScrollRect* v = target.get()) v->SetHorizontalNormalizedPosition(value);
    };
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(view->horizontalNormalizedPosition(), x, setter);
    tween_ = LumoTween::Tween::Make(std::move(updater), scrollDuration, EaseFunctions::easeOut);
}

void ScrollRectAnimator::ScrollByX(float offset) {
    ScrollRect* view = scroll.get();
    if (!view) return;
    // The offset counts from where the view is now, not from a running scroll's goal. At 0.9 an
    // offset of 0.3 gives 1.2, cut to 1.
    ScrollToX(std::clamp(view->horizontalNormalizedPosition() + offset, 0.0f, 1.0f));
}

void ScrollRectAnimator::Stop() {
    if (tween_) tween_->Stop(true);
}
