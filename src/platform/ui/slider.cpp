/*
 * Turns a pointer's place along a track into a value between two ends, and shows the value by the
 * anchors of the fill and the handle. Presses and drags lead through Follow to a fraction of the
 * track, then through SetNormalizedValue to Set, which clamps, rounds, shows and only then tells
 * the listeners. `grabOffset_` is set by each usable press and used by the drags after it.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Field("value", &Slider::value)
        .Property<float>("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
        .Action("SetValue", &Slider::SetValue);
}

void Slider::Enabled() {
    Selectable::Enabled();
    Set(value, false);
    ShowValue();
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero.
    if (maxValue == minValue) return 0;
    // The ends may run downwards: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return Math::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Math::Lerp(minValue, maxValue, Math::Clamp01(fraction))); }

void Slider::Frame() {
    Selectable::Frame();
    ShowValue();
}

void Slider::Set(float wanted, bool notify) {
    // std::clamp needs its lower bound first, so ends that run downwards are put in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    wanted = std::clamp(wanted, lo, hi);
    // Rounded before the comparison, so a drag that stays within one whole number tells the
    // listeners nothing.
    if (wholeNumbers) wanted = std::round(wanted);
    bool changed = wanted != value;
    value = wanted;
    ShowValue();
    if (changed && notify) {
        valueChanged.Raise(value);
        onValueChanged.Invoke();
    }
}

void Slider::ShowValue() {
    int a = axis();
    float v = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // For a fraction of 0.3 the fill covers 0 to 0.3, or 0.7 to 1 when reversed.
        fill->anchorMin[a] = reversed() ? 1 - v : 0;
        fill->anchorMax[a] = reversed() ? 1 : v;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin[a] = handle->anchorMax[a] = reversed() ? 1 - v : v;
}

RectTransform* Slider::track() const {
    if (RectTransform* handle = handleRect.get()) return handle->parentRect();
    if (RectTransform* fill = fillRect.get()) return fill->parentRect();
    return nullptr;
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    // Clears the offset of an earlier press, so that a press on the bare track puts the value
    // right at the pointer.
    grabOffset_ = Vec2(0);
    RectTransform* handle = handleRect.get();
    std::optional<Vec2> onHandle = handle ? Canvas::ScreenToLocal(*handle, data.position) : std::nullopt;
    if (onHandle && handle->rect().Contains(*onHandle)) {
        // Keep the pointer where it took the handle, measured from the handle's middle.
        grabOffset_ = *onHandle - handle->rect().center();
        // A press on the handle alone leaves the value as it is; only a drag moves it.
        return;
    }
    Follow(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) Follow(data);
}

void Slider::Follow(const PointerEventData& data) {
    RectTransform* area = track();
    if (!area) return;
    std::optional<Vec2> local = Canvas::ScreenToLocal(*area, data.position);
    if (!local) return;
    int a = axis();
    const Rect& r = area->rect();
    if (r.size[a] <= 0) return;
    // On a track from -100 with length 200, a pointer at 60 held 10 past the middle gives (50 +
    // 100) / 200 = 0.75, or a value fraction of 0.25 when reversed.
    float t = Math::Clamp01((((*local) - grabOffset_)[a] - r.min[a]) / r.size[a]);
    SetNormalizedValue(reversed() ? 1 - t : t);
}
