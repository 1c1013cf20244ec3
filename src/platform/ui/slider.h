#pragma once
// A control that picks a value between two ends by pressing or dragging along it. Its fill stretches from the start
// to the value and its handle stands at the value, both through their anchors in their parents' rectangles; a press
// on the handle keeps the handle's offset from the pointer while it drags.

#include <span>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/selectable.h"

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// The axis a direction runs along: 0 for x, 1 for y.
inline int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
/// Whether a direction runs against its axis.
inline bool IsReversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<std::string_view, SliderDirection> list[] = {
        {"left to right", SliderDirection::LeftToRight},
        {"right to left", SliderDirection::RightToLeft},
        {"bottom to top", SliderDirection::BottomToTop},
        {"top to bottom", SliderDirection::TopToBottom}};
    static constexpr std::span<const std::pair<std::string_view, SliderDirection>> values{list};
};

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    static void Describe(Type<Slider>& type);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Set it through SetValue to clamp it and tell the listeners.
    float value = 0;
    Calls onValueChanged;
    Event<float> valueChanged;

    void Enabled() override;
    void Frame() override;

    /// Clamps (and rounds, with whole numbers) the value, and tells the listeners when it changes.
    void SetValue(float wanted) { Set(wanted, true); }
    void SetValueWithoutNotify(float wanted) { Set(wanted, false); }
    /// The value as 0 at the start and 1 at the end.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    void Set(float wanted, bool notify);
    void ShowValue();
    /// Moves the value to the pointer.
    void Follow(const PointerEventData& data);
    int axis() const { return AxisOf(direction); }
    bool reversed() const { return IsReversed(direction); }
    /// The rectangle that the value spans: the handle's parent, else the fill's parent.
    RectTransform* track() const;

    Vec2 grabOffset_{0};
};
