#pragma once
// A small interface scene for tests: a world, a screen of a chosen size, an overlay canvas with an event system,
// and helpers to make elements and to press at them.

#include <string>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

class UiScene {
public:
    explicit UiScene(int width = 1024, int height = 768) {
        Input::Reset();
        Input::SetScreen(width, height, 96);
        GameObject& root = GameObject::Create("canvas");
        canvas = &root.AddComponent<Canvas>();
        events = &GameObject::Create("events").AddComponent<EventSystem>();
    }
    ~UiScene() { Input::Reset(); }

    /// An element under `parent` (the canvas when null) anchored at `anchor` (both corners), `size` big.
    RectTransform& Element(const std::string& name, Vec2 position, Vec2 size, RectTransform* parent = nullptr,
                           Vec2 anchor = Vec2(0.5f)) {
        Transform& under = parent ? parent->transform() : canvas->transform();
        GameObject& object = GameObject::Create(name, &under);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }
    /// The same with a plain image on it.
    RectTransform& Panel(const std::string& name, Vec2 position, Vec2 size, RectTransform* parent = nullptr) {
        RectTransform& rect = Element(name, position, size, parent);
        rect.gameObject().AddComponent<UiImage>();
        return rect;
    }

    /// Where a point of an element's own space shows on the screen, in pixels.
    Vec2 Pixel(const RectTransform& rect, Vec2 fraction = Vec2(0.5f)) {
        Canvas::RefreshAll();
        const Rect& r = rect.rect();
        Vec4 local(r.min + r.size * fraction, 0, 1);
        return Vec2(canvas->canvasToOutput() * rect.toCanvas() * local);
    }

    /// Runs one frame with the input queued so far.
    void Step() {
        Input::BeginFrame();
        world.Frame(1 / 60.0f);
    }
    void Touch(int finger, TouchPhase phase, Vec2 pixel) { Input::QueueTouch(finger, phase, pixel); }
    void MouseTo(Vec2 pixel) { Input::QueueMouseMove(pixel); }
    void Mouse(bool down) { Input::QueueMouseButton(0, down); }
    /// A mouse click at a pixel: moves there and presses in one frame, releases in the next.
    void Click(Vec2 pixel) {
        MouseTo(pixel);
        Mouse(true);
        Step();
        Mouse(false);
        Step();
    }

    World world;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};
