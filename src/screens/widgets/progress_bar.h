#pragma once
// Bars that show a fraction 0..1: the life bar, the charge bar, the experience bar. The drawn value can trail the
// target (`smoothRate`) and pass through an easing curve. ProgressBar scales its fill along the chosen axes;
// ProgressBar2 stretches its fill's rectangle by moving the rectangle's upper anchor.

#include "platform/animation/curve.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class UiImage;
class RectTransform;

class ProgressBar : public Component {
public:
    static void Describe(Type<ProgressBar>& type);

    /// The fill.
    Ref<UiImage> progressPanel;
    /// From smoothed progress to drawn progress.
    Curve easing = Curve::Linear(0, 0, 1, 1);
    /// How fast the drawn value closes on the target, as a fraction of the gap per second; 0 or less jumps.
    float smoothRate = 0;
    bool x = true;
    bool y = false;
    float startProgress = 0;
    /// The value drawn before easing.
    float smoothedProgress = 0;

    float progress() const { return progress_; }
    /// Clamped to 0..1.
    void SetProgress(float value);
    float easedProgress() const { return easing.Evaluate(smoothedProgress); }

    void Created() override;
    void Frame() override;

protected:
    /// Moves the drawn value towards the target by one frame.
    void Smooth();

private:
    float progress_ = 0;
};

class ProgressBar2 : public ProgressBar {
public:
    static void Describe(Type<ProgressBar2>& type);

    /// The fill's rectangle; the fill's own when not set.
    Ref<RectTransform> rectTransform;

    void Created() override;
    void Frame() override;
};
