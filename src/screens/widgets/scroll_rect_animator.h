#pragma once
// Scrolls a scroll view sideways to a normalised position with an ease-out, for the arrow buttons beside a list.

#include "foundation/tween/tween.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class ScrollRect;

class ScrollRectAnimator : public Component {
public:
    static void Describe(Type<ScrollRectAnimator>& type);

    Ref<ScrollRect> scroll;
    /// Default-clock time of one scroll.
    float scrollDuration = 1;

    /// 0 is the start, 1 the end.
    void ScrollToX(float x);
    void ScrollToStartX() { ScrollToX(0); }
    void ScrollToEndX() { ScrollToX(1); }
    /// From the current position, kept within 0..1.
    void ScrollByX(float offset);
    /// Leaves the view where the running scroll has brought it.
    void Stop();

    const LumoTween::TweenPtr& tween() const { return tween_; }

private:
    LumoTween::TweenPtr tween_;
};
