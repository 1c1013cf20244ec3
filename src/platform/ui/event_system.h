#pragma once
// Turns the frame's pointers (the mouse and every finger, each on its own) into interface events: it finds the
// topmost graphic under each pointer across the canvases, then tells objects of entry and exit, presses, releases,
// clicks, drags (once a pointer has moved `dragThreshold` pixels while pressed) and the wheel. It also holds the
// selected object, which a text field uses as its keyboard focus.
//
// One event system works at a time: the last one enabled. It runs in its Frame hook, after laying out every canvas.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

class Canvas;
class Graphic;
template <class T>
class Type;

class EventSystem : public Component {
public:
    static void Describe(Type<EventSystem>& type);

    /// Pixels a pressed pointer moves before a drag begins.
    float dragThreshold = 10;

    /// The event system at work; null when there is none.
    static EventSystem* current();

    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    /// Reads this frame's input, then sends the events.
    void Process();

    GameObject* selected() const { return selected_.get(); }
    /// Makes an object the selected one (null for none), telling the old one and the new one.
    void SetSelected(GameObject* object);
    /// Whether the selected object keeps the character keys to itself; the game leaves them alone meanwhile.
    bool keyboardCaptured() const;
    /// The same for the event system at work; false without one.
    static bool KeyboardCaptured();

    /// Whether a pointer (-1 the mouse) is over a graphic that takes pointers.
    bool IsPointerOverInterface(int pointerId = -1) const;
    /// The pointers under way, by id.
    const std::map<int, PointerEventData>& pointers() const { return pointers_; }

    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Vec2 canvasPoint{0};
    };
    /// The topmost graphic that takes pointers at a screen pixel, as of the canvases' last refresh.
    static std::optional<Hit> Raycast(Vec2 pixel);
    /// Where a press would reach an element on an overlay canvas: the middle of its rectangle, in screen pixels,
    /// when a graphic of it or under it is the topmost there. None when it is inactive, of no size, hidden (its
    /// groups' alpha is 0), masked out or off the screen there, covered by another graphic that takes pointers, or
    /// not on an overlay; `whyNot` then says which, naming what covers it. Lays out the canvases first.
    static std::optional<Vec2> PointToClick(const GameObject& object, std::string* whyNot = nullptr);

private:
    void Pointer(PointerEventData& data, Vec2 position, bool press, bool release);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);
    void EnterAndExit(PointerEventData& data, GameObject* entered);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool mouseSeen_ = false;
    Vec2 lastMouse_{0};
};
