/*
 * Turns presses and drags on a track into a value from 0 to 1 and shows that value through the
 * handle's anchors. A press stores in `grab_` how far from its start the handle is held, and
 * Follow, run by the press and by later drags, subtracts it to find where the handle should start.
 * The result goes through Set, which clamps it, moves the handle and then tells the listeners.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("size", &Scrollbar::size)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Field("value", &Scrollbar::value)
        .Action("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::Enabled() {
    Selectable::Enabled();
    // Clamps a value that was written straight into the field, without telling the listeners.
    Set(value, false);
}

void Scrollbar::Frame() {
    Selectable::Frame();
    // Placed again each frame, so direct writes to `value`, `size` or `direction` show too.
    ShowValue();
}

void Scrollbar::SetSize(float wanted) {
    size = Math::Clamp01(wanted);
    ShowValue();
}

void Scrollbar::Set(float wanted, bool notify) {
    wanted = Math::Clamp01(wanted);
    bool changed = wanted != value;
    value = wanted;
    ShowValue();
    if (changed && notify) {
        valueChanged.Raise(value);
        onValueChanged.Invoke();
    }
}

void Scrollbar::ShowValue() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    int a = axis();
    float length = Math::Clamp01(size);
    // The start moves only over the part the handle leaves free: size 0.2 and value 0.25 give 0.2,
    // or 0.6 when reversed.
    float start = (1 - length) * (reversed() ? 1 - value : value);
    handle->anchorMin[a] = start;
    handle->anchorMax[a] = start + length;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    RectTransform* handle = handleRect.get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) return;
    std::optional<Vec2> local = Canvas::ScreenToLocal(*track, data.position);
    const Rect& r = track->rect();
    int a = axis();
    if (!local || r.size[a] <= 0) return;
    float at = ((*local)[a] - r.min[a]) / r.size[a];
    float lo = handle->anchorMin[a], hi = handle->anchorMax[a];
    // On the handle it is taken where it was pressed; beside it, its middle jumps to the pointer.
    grab_ = at >= lo && at <= hi ? at - lo : (hi - lo) * 0.5f;
    Follow(data);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (IsInteractable()) Follow(data);
}

void Scrollbar::Follow(const PointerEventData& data) {
    RectTransform* handle = handleRect.get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) return;
    std::optional<Vec2> local = Canvas::ScreenToLocal(*track, data.position);
    int a = axis();
    const Rect& r = track->rect();
    if (!local || r.size[a] <= 0) return;
    float room = 1 - Math::Clamp01(size);
    // A handle that fills the track has nowhere to go; this also keeps the division by `room` away
    // from zero.
    if (room <= 1e-4f) return;
    // With the pointer at 0.7 of the track, `grab_` 0.1 and size 0.2, the start is 0.6 and the
    // value 0.6 / 0.8 = 0.75.
    float start = ((*local)[a] - r.min[a]) / r.size[a] - grab_;
    float t = Math::Clamp01(start / room);
    SetValue(reversed() ? 1 - t : t);
}
