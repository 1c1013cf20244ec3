#pragma once
// A bar that shows and moves how far a scroll view has gone. Its handle covers `size` of the track (the part of the
// content in view) and stands at `value` (0 the start, 1 the end) through its anchors in its parent's rectangle. A
// press on the handle drags it, keeping the pointer where it took it; a press on the track beside the handle puts
// the handle's middle there. A scroll view that names the bar keeps it in step both ways.

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

class RectTransform;

class Scrollbar : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    Ref<RectTransform> handleRect;
    /// Which way the value grows; a vertical bar of a list usually runs bottom to top, so 1 shows the top.
    SliderDirection direction = SliderDirection::BottomToTop;
    /// Set it through SetValue to clamp it and tell the listeners.
    float value = 0;
    /// The handle's length as a part of the track, 0 to 1.
    float size = 0.2f;
    Calls onValueChanged;
    Event<float> valueChanged;

    void Enabled() override;
    void Frame() override;

    void SetValue(float wanted) { Set(wanted, true); }
    void SetValueWithoutNotify(float wanted) { Set(wanted, false); }
    void SetSize(float wanted);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    void Set(float wanted, bool notify);
    void ShowValue();
    void Follow(const PointerEventData& data);
    int axis() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }

    /// Where the pointer took the handle, from the handle's start, in track units.
    float grab_ = 0;
};
