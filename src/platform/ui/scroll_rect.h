#pragma once
// A view that shows part of a larger content and moves it by dragging or the wheel. The content (usually a child of
// the viewport) moves through its anchored position; how far it may go past the viewport's edges depends on
// `movementType`: anywhere, back with a spring (elastic), or never (clamped). Released with speed it glides on,
// slowing by `decelerationRate` each second. Times are real time. Scrollbars that it names show the part in view and
// where it stands, and moving one moves the content.

#include <span>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect.h"

class RectTransform;
class Scrollbar;
template <class T>
class Type;

enum class MovementType { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<MovementType> {
    static constexpr std::pair<std::string_view, MovementType> list[] = {{"unrestricted", MovementType::Unrestricted},
                                                                         {"elastic", MovementType::Elastic},
                                                                         {"clamped", MovementType::Clamped}};
    static constexpr std::span<const std::pair<std::string_view, MovementType>> values{list};
};

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    Ref<RectTransform> content;
    /// The visible window; the scroll view's own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the spring takes, about, to bring elastic content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The part of the speed kept after a second.
    float decelerationRate = 0.135f;
    /// Canvas units one step of the wheel moves.
    float scrollSensitivity = 8;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Raised with the normalised position whenever the content moves.
    Event<Vec2> valueChanged;

    void AfterFrame() override;
    void Disabled() override;

    /// 0 shows the content's left (bottom) end, 1 its right (top) end; 0 when the content fits the viewport.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({normalizedPosition().x, value}); }
    /// Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vec2(0); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    RectTransform* view() const;
    /// The viewport's rectangle and the content's, in the viewport's space, with the content's anchored position
    /// as it stands now; the content's is grown to the viewport's size where it is smaller.
    bool Bounds(Rect& viewBounds, Rect& contentBounds) const;
    /// The move that brings the content, moved by `delta`, back inside the viewport's edges.
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    /// Takes a move of a scrollbar made since the last frame, then shows the content's place on both bars.
    void KeepScrollbars();

    bool dragging_ = false;
    int dragPointer_ = 0;
    Vec2 pointerStart_{0}, contentStart_{0}, previous_{0};
    Vec2 velocity_{0};
    /// The value each bar was last given, to tell a move of the bar from one of the content; none at first.
    float shownOnBar_[2] = {-1, -1};
};
