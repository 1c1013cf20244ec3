#pragma once
// What the event system tells interface components about a pointer (the mouse, or one finger), and the small
// interfaces a component implements to hear of it. A pointer's events go to the object under it or the nearest
// object above that has a component for the event; every such component of that object hears it.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;

struct PointerEventData {
    /// -1 for the mouse, else the finger's id.
    int pointerId = -1;
    /// Screen pixels, origin at the bottom left.
    Vec2 position{0};
    /// Movement since the last frame, in pixels.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The wheel's turn in this frame (mouse only).
    Vec2 scrollDelta{0};
    /// The object the pointer hits now (the graphic's object); empty over nothing.
    Ref<GameObject> hit;
    /// The object that was told of the pointer's entry last.
    Ref<GameObject> pointerEnter;
    /// The object that took the press, and the one the press hit.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    /// The object that takes the drag once it begins.
    Ref<GameObject> pointerDrag;
    /// Objects that have been told of the pointer's entry and not yet of its exit.
    std::vector<Ref<GameObject>> hovered;
    bool pressed = false;
    bool dragging = false;
    /// Whether the drag waits for the pointer to move the event system's threshold; a handler of the potential drag
    /// may clear it to drag at once.
    bool useDragThreshold = true;
    /// A release over the pressed object clicks it, unless a drag took the pointer meanwhile.
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// Told when a press may become a drag (before the pointer has moved far enough), so it can set itself up.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
/// The object that takes drags: the nearest with a DragHandler.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
/// Told when its object becomes the selected one and when it stops being it.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    /// While selected, whether it keeps the character keys to itself (a text field being typed into).
    virtual bool capturesKeyboard() const { return false; }
};
