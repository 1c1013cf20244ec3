/*
 * Moves a content element behind a view by drag, wheel, scrollbar or leftover speed. Bounds
 * measures both rectangles in the view's space, Offset tells how far content has strayed past an
 * edge, and all movement ends in SetContentPosition, which writes anchoredPosition and raises the
 * event. The drag handlers set the position directly, while AfterFrame measures the speed of that
 * drag and, once it is over, uses it to glide or spring back. Moves made since the last layout are
 * counted by Bounds, so several in one frame add up correctly.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace {

/// How far elastic content goes for a pull of `overStretching` past an edge of a view of `viewSize`.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below the view's size: in a view of 200, a pull of 100
    // gives (1 - 1 / 1.275) * 200, about 43. The sign follows the pull.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1 : 1);
}

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Base<Component>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Property<float>("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                         &ScrollRect::SetHorizontalNormalizedPosition)
        .Property<float>("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                         &ScrollRect::SetVerticalNormalizedPosition)
        .Action("StopMovement", &ScrollRect::StopMovement);
}

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& viewBounds, Rect& contentBounds) const {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    viewBounds = v->rect();
    // The content's corners as of the last layout, carried into the viewport's space, then moved by what its
    // anchored position changed since.
    Mat4 toView = glm::inverse(v->toCanvas()) * c->toCanvas();
    Vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        Vec2 corner = c->rect().min + c->rect().size * Vec2(i & 1, i >> 1);
        Vec2 p = Vec2(toView * Vec4(corner, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Vec2 moved = c->anchoredPosition - c->placedAnchoredPosition();
    contentBounds = Rect::FromMinMax(lo + moved, hi + moved);
    for (int a = 0; a < 2; ++a) {
        // Content smaller than the view is measured as if it filled it, so it has no room to
        // scroll. The pivot decides where the extra goes: content 60 high in a view of 100 with
        // pivot 1 gets all 40 below, which keeps its top in place.
        float excess = viewBounds.size[a] - contentBounds.size[a];
        if (excess > 0) {
            contentBounds.min[a] -= excess * c->pivot[a];
            contentBounds.size[a] = viewBounds.size[a];
        }
    }
    return true;
}

// The correction that brings content back to the edge after it has moved by `delta`; zero on an
// axis that is locked or still covers the view.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect viewBounds, contentBounds;
    if (!Bounds(viewBounds, contentBounds)) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float lo = contentBounds.min[a] + delta[a], hi = contentBounds.max()[a] + delta[a];
        float minOffset = viewBounds.min[a] - lo, maxOffset = viewBounds.max()[a] - hi;
        // With a view from 0 to 100, content from 10 to 210 gives -10, and content from -150 to 50
        // gives 50. Bounds makes content at least as large as the view, so both gaps cannot be
        // open at once. The small tolerance keeps rounding errors from counting as a gap.
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    // No event without a change; AfterFrame can come here with a position that is already set.
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    valueChanged.Raise(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect viewBounds, contentBounds;
    if (!Bounds(viewBounds, contentBounds)) return Vec2(0);
    Vec2 result(0);
    for (int a = 0; a < 2; ++a) {
        float room = contentBounds.size[a] - viewBounds.size[a];
        // 0 shows the left or bottom end, 1 the right or top. Content of 300 in a view of 100 that
        // starts 50 before the view gives 50 / 200 = 0.25. Without room the result stays 0.
        if (room > 0.001f) result[a] = (viewBounds.min[a] - contentBounds.min[a]) / room;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    Rect viewBounds, contentBounds;
    RectTransform* c = content.get();
    if (!c || !Bounds(viewBounds, contentBounds)) return;
    Vec2 position = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        float room = contentBounds.size[a] - viewBounds.size[a];
        // The inverse of normalizedPosition(): 0.25 with a room of 200 wants the content to start
        // 50 before the view.
        float wantedMin = viewBounds.min[a] - value[a] * room;
        position[a] += wantedMin - contentBounds.min[a];
    }
    SetContentPosition(position);
}

// A press halts gliding content at once, before it is known whether a drag will follow.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v || !c || !isActiveAndEnabled()) return;
    // Starting from the press, not the current position, makes the content also cover the distance
    // the pointer went before the drag began.
    std::optional<Vec2> local = Canvas::ScreenToLocal(*v, data.pressPosition);
    if (!local) return;
    pointerStart_ = *local;
    contentStart_ = c->anchoredPosition;
    dragging_ = true;
    dragPointer_ = data.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!dragging_ || data.pointerId != dragPointer_ || !v || !c) return;
    std::optional<Vec2> local = Canvas::ScreenToLocal(*v, data.position);
    if (!local) return;
    // Worked out from the drag's start each time, so the elastic resistance below does not build
    // up from one event to the next.
    Vec2 position = contentStart_ + (*local - pointerStart_);
    Vec2 offset = Offset(position - c->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 size = v->rect().size;
        // The offset has already put the content at the edge; this lets it past again by the
        // damped amount, in the direction of the pull.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], size[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // Another pointer's release leaves the current drag going.
    if (data.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // The wheel turned away from the user shows what is above: the content goes down.
    Vec2 delta(data.scrollDelta.x, -data.scrollDelta.y);
    if (vertical && !horizontal) {
        // With a single scrolling axis, the stronger wheel direction drives it, so a sideways
        // wheel also scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    velocity_ = Vec2(0);
    Vec2 position = c->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may overshoot here; AfterFrame springs it back.
    if (movementType == MovementType::Clamped) position += Offset(position - c->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::Disabled() {
    dragging_ = false;
    velocity_ = Vec2(0);
}

void ScrollRect::KeepScrollbars() {
    Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
    if (!bars[0] && !bars[1]) return;
    Rect viewBounds, contentBounds;
    if (!Bounds(viewBounds, contentBounds)) return;
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars[a];
        if (!bar) continue;
        // A value other than the one last written means that something else moved the bar, so the
        // content follows it and loses its speed on that axis. A negative record skips the test.
        if (shownOnBar_[a] >= 0 && bar->value != shownOnBar_[a]) {
            Vec2 wanted = normalizedPosition();
            wanted[a] = bar->value;
            velocity_[a] = 0;
            SetNormalizedPosition(wanted);
        }
        // The handle covers the visible share: a view of 100 over content of 400 gives 0.25.
        float length = contentBounds.size[a] > 0 ? viewBounds.size[a] / contentBounds.size[a] : 1;
        bar->SetSize(std::min(length, 1.0f));
        bar->SetValueWithoutNotify(normalizedPosition()[a]);
        // Read back from the bar, so a value it stores differently is not taken for a user's
        // change next time.
        shownOnBar_[a] = bar->value;
    }
}

void ScrollRect::AfterFrame() {
    RectTransform* c = content.get();
    if (!c) return;
    // Runs first to take in changes made on the bars, and again at the end to show where the
    // content came to rest.
    KeepScrollbars();
    float dt = World::Current().unscaledDeltaTime();
    // Also guards the division by dt below.
    if (dt <= 0) return;
    Vec2 offset = Offset(Vec2(0));
    if (!dragging_ && (offset != Vec2(0) || velocity_ != Vec2(0))) {
        Vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                // A critically damped spring towards the edge.
                float omega = 2 / std::max(elasticity, 1e-3f);
                // x is the distance past the edge, so an offset of -10 means x = 10. The step uses
                // the spring's exact solution, which stays stable even over a long frame.
                float x = -offset[a], v = velocity_[a];
                float e = std::exp(-omega * dt);
                float temp = (v + omega * x) * dt;
                velocity_[a] = (v - omega * temp) * e;
                float next = (x + temp) * e;
                position[a] += next - x;
                // Close enough to the edge, the content is put exactly on it; otherwise the spring
                // would go on approaching it.
                if (std::abs(next) < 0.01f) {
                    position[a] -= next;
                    velocity_[a] = 0;
                }
            } else if (inertia) {
                // The rate is the share of speed left after one second; the power makes the
                // slowdown independent of frame rate. Below 1 unit per second the content stops.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Content stopped by an edge loses its speed across it.
            Vec2 stop = Offset(position - c->anchoredPosition);
            position += stop;
            for (int a = 0; a < 2; ++a)
                if (stop[a] != 0) velocity_[a] = 0;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        Vec2 speed = (c->anchoredPosition - previous_) / dt;
        // Blending evens out jerky pointer movement: a frame of 0.02 s takes a fifth of the new
        // speed, one of 0.1 s or more takes all of it.
        velocity_ = glm::mix(velocity_, speed, std::min(dt * 10, 1.0f));
    }
    // Kept up outside drags too, so the first frame of a drag measures one frame's movement.
    previous_ = c->anchoredPosition;
    KeepScrollbars();
}
