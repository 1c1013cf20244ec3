/*
 * Turns a target fraction into a drawn length once a frame. SetProgress stores only the clamped
 * target; the frame step moves smoothedProgress towards it, passes that through the easing curve
 * and writes the result to the fill, as a scale in ProgressBar and as an upper anchor in
 * ProgressBar2. ProgressBar2 shares the smoothing but replaces the frame step, so its fill is not
 * scaled as well.
 */
#include "screens/widgets/progress_bar.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Base<Component>()
        .Field("progressPanel", &ProgressBar::progressPanel)
        .Field("easing", &ProgressBar::easing)
        .Field("smoothRate", &ProgressBar::smoothRate)
        .Field("x", &ProgressBar::x)
        .Field("y", &ProgressBar::y)
        .Field("startProgress", &ProgressBar::startProgress)
        .Field("smoothedProgress", &ProgressBar::smoothedProgress)
        .Property<float>("progress", &ProgressBar::progress, &ProgressBar::SetProgress)
        .Property("easedProgress", &ProgressBar::easedProgress)
        .Action("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::SetProgress(float value) { progress_ = std::clamp(value, 0.0f, 1.0f); }

void ProgressBar::Created() {
    SetProgress(startProgress);
    // The drawn value starts from the same clamped value: a start beyond the ends would draw the fill past the bar.
    smoothedProgress = progress_;
}

void ProgressBar::Smooth() {
    if (smoothRate > 0) {
        // Capped at 1 so that a long frame lands on the target instead of passing it: at a rate of
        // 5, a frame of 0.1 s closes half the gap, while one of 0.5 s gives 2.5, cut to 1.
        float factor = std::min(Time::deltaTime() * smoothRate, 1.0f);
        smoothedProgress += (progress_ - smoothedProgress) * factor;
    } else {
        smoothedProgress = progress_;
    }
}

void ProgressBar::Frame() {
    Smooth();
    UiImage* fill = progressPanel.get();
    // Tested after the smoothing, so smoothedProgress keeps up even with no fill or no axis
    // chosen.
    if (!fill || (!x && !y)) return;
    Transform& t = fill->transform();
    Vec3 scale = t.localScale();
    float drawn = easedProgress();
    if (x) scale.x = drawn;
    if (y) scale.y = drawn;
    t.SetLocalScale(scale);
}

void ProgressBar2::Describe(Type<ProgressBar2>& type) {
    type.Base<ProgressBar>().Field("rectTransform", &ProgressBar2::rectTransform);
}

void ProgressBar2::Created() {
    ProgressBar::Created();
    if (!rectTransform)
        if (UiImage* fill = progressPanel.get()) rectTransform = fill->gameObject().GetComponent<RectTransform>();
}

void ProgressBar2::Frame() {
    Smooth();
    RectTransform* rect = rectTransform.get();
    if (!rect || (!x && !y)) return;
    float drawn = easedProgress();
    if (x) rect->anchorMax.x = drawn;
    if (y) rect->anchorMax.y = drawn;
}
