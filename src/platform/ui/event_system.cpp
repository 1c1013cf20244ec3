/*
 * Turns mouse and touch input into calls on the handler components of interface objects. Each
 * frame the current system refreshes the canvases, then takes each pointer through a raycast,
 * press, release, enter and exit, and drag, in that order. A pointer's state stays in pointers_
 * between frames, the mouse under -1 and touches under their finger ids. Handlers may disable or
 * destroy what they touch, so Execute keeps components by handle and looks each one up again
 * before calling it.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace {

/// An object's names from its root down, as GameObject::Find takes them.
std::string PathOf(const GameObject& object) {
    // Walks up and puts each name in front, giving for example "Canvas/Panel/Button".
    std::string path = object.name;
    for (const Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->gameObject().name + "/" + path;
    return path;
}

// The enabled systems in the order they were enabled; the list is made on first use.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

/// The components of an object that handle H, as they stand now.
template <class H>
std::vector<Ref<Component>> HandlersOn(GameObject& object) {
    // A copy rather than a walk over the live list, since a handler being told may add or remove
    // components.
    std::vector<Ref<Component>> found;
    for (const auto& component : object.components())
        if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled())
            found.push_back(Ref<Component>(component.get()));
    return found;
}

/// Tells every handler of H on the object; false when it has none.
template <class H, class F>
bool Execute(GameObject* object, F&& tell) {
    if (!object) return false;
    std::vector<Ref<Component>> handlers = HandlersOn<H>(*object);
    for (const Ref<Component>& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) tell(*dynamic_cast<H*>(c));
    // True if there were handlers at the start, even when an earlier one switched off the rest
    // before their turn.
    return !handlers.empty();
}

/// The object, or the nearest above it, that has a handler of H.
template <class H>
GameObject* HandlerObject(GameObject* object) {
    // Disabled handlers do not count, so an object whose handlers are all off passes the event to
    // its parents.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

/// Tells the nearest object with a handler of H, and returns it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& tell) {
    // The search stops at the first object that has a handler; those further up are not told. A
    // hit on a label inside a button reaches the button this way.
    GameObject* target = HandlerObject<H>(object);
    Execute<H>(target, tell);
    return target;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    for (const Ref<GameObject>& r : list)
        if (r.get() == object) return true;
    return false;
}

}  // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
    type.Base<Component>()
        .Field("dragThreshold", &EventSystem::dragThreshold)
        .Property("keyboardCaptured", &EventSystem::keyboardCaptured);
}

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    // Handles of destroyed systems go first, so the loop below can use each one without a null
    // check.
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
    // From the back: the system enabled last wins.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (EventSystem* s = it->get(); s->isActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::Enabled() {
    Systems().push_back(Ref<EventSystem>(this));
    // A focused text field keeps the character keys from the rest of the game.
    Input::SetCharacterKeysClaim(&EventSystem::KeyboardCaptured);
}

void EventSystem::Disabled() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.get() == this; });
    // Pointers under way let go of what they hold.
    for (auto& [id, data] : pointers_) EnterAndExit(data, nullptr);
    pointers_.clear();
}

void EventSystem::Frame() {
    // With several systems enabled, just one may act, or each event would be delivered more than
    // once.
    if (current() == this) Process();
}

bool EventSystem::keyboardCaptured() const {
    GameObject* object = selected_.get();
    // A selected object that has been switched off stays selected but no longer holds the
    // keyboard.
    if (!object || !object->activeInHierarchy()) return false;
    for (const auto& component : object->components())
        if (auto* handler = dynamic_cast<SelectHandler*>(component.get());
            handler && component->isActiveAndEnabled() && handler->capturesKeyboard())
            return true;
    return false;
}

// Static, so it can be handed over as a plain function; it asks for the current system at each
// call and answers false when there is none.
bool EventSystem::KeyboardCaptured() {
    EventSystem* system = current();
    return system && system->keyboardCaptured();
}

bool EventSystem::IsPointerOverInterface(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Answers from the pointer's last raycast. An ended touch has been erased, so it counts as not
    // over the interface.
    return it != pointers_.end() && it->second.hit;
}

void EventSystem::SetSelected(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // Changed before OnDeselect is told, so a handler that asks finds the new selection.
    selected_ = Ref<GameObject>(object);
    Execute<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    // OnDeselect may itself have selected something else; then this object is no longer selected
    // and must not be told that it is.
    if (selected_.get() == object) Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

std::optional<EventSystem::Hit> EventSystem::Raycast(Vec2 pixel) {
    std::vector<Canvas*> roots = Canvas::Roots();
    // Overlays come first in the list, the lowest sorting order first: the highest is met first.
    auto overlays =
        std::find_if(roots.begin(), roots.end(), [](const Canvas* c) { return c->renderMode != CanvasMode::Overlay; });
    // Sorting orders 1, 5, 9 become 9, 5, 1; the other canvases keep their order behind them. When
    // all are overlays, the whole list is turned.
    std::reverse(roots.begin(), overlays);
    for (Canvas* canvas : roots) {
        std::optional<Vec2> point = canvas->ScreenToCanvas(pixel);
        if (!point) continue;
        const std::vector<Graphic*>& graphics = canvas->graphics();
        // Later graphics are drawn on top, so the walk goes backwards and the first hit ends the
        // search.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            const RectTransform& rect = g->rectTransform();
            const ElementState& state = rect.state();
            if (!state.blocksRaycasts || (state.clipped && !state.clip.Contains(*point))) continue;
            // The clip is tested in canvas space, but the shape in the element's own space, so
            // turned or scaled elements are hit where they appear.
            Vec2 local = Vec2(glm::inverse(rect.toCanvas()) * Vec4(*point, 0, 1));
            if (g->Hit(local)) return Hit{g, canvas, *point};
        }
    }
    return std::nullopt;
}

std::optional<Vec2> EventSystem::PointToClick(const GameObject& object, std::string* whyNot) {
    // Every failure goes through here; the reason is optional, and on success it is left
    // untouched.
    auto fail = [whyNot](std::string reason) -> std::optional<Vec2> {
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    // The element states read below date from the last refresh, so objects changed since then need
    // a new one.
    Canvas::RefreshAll();
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return fail("it is not an interface element (it has no RectTransform)");
    if (!object.activeInHierarchy()) {
        // Climbs past objects that are on themselves to the one that is switched off, so the
        // reason names the real cause.
        const Transform* off = &object.transform();
        while (off->gameObject().activeSelf() && off->parent()) off = off->parent();
        return fail(off == &object.transform() ? "it is inactive"
                                               : "it is inactive: " + PathOf(off->gameObject()) + " is switched off");
    }
    const ElementState& state = rect->state();
    Canvas* canvas = state.canvas.get();
    if (!canvas) return fail("it is under no enabled canvas");
    if (canvas->renderMode != CanvasMode::Overlay) return fail("it is on a world canvas, not an overlay");
    const Rect& own = rect->rect();
    if (own.size.x <= 0 || own.size.y <= 0)
        return fail(fmt::format("it has no size ({:g} x {:g} canvas units)", own.size.x, own.size.y));
    if (state.alpha <= 0) return fail("it is hidden: the alpha of its canvas groups is 0");
    Vec2 middle = Vec2(rect->toCanvas() * Vec4(own.center(), 0, 1));
    Vec2 pixel = Vec2(canvas->canvasToOutput() * Vec4(middle, 0, 1));
    // The far edges are outside: on a screen 1920 wide, x may run from 0 to just under 1920.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= static_cast<float>(Input::ScreenWidth()) ||
        pixel.y >= static_cast<float>(Input::ScreenHeight()))
        return fail(fmt::format("it is off the screen: its middle is at pixel ({:.0f}, {:.0f}) of {} x {}", pixel.x,
                                pixel.y, Input::ScreenWidth(), Input::ScreenHeight()));
    if (state.clipped && !state.clip.Contains(middle)) return fail("it is masked out at its middle");
    // The same raycast real pointers use, so the answer agrees with what a click there would meet.
    std::optional<Hit> hit = Raycast(pixel);
    std::string at = fmt::format("at pixel ({:.0f}, {:.0f})", pixel.x, pixel.y);
    if (!hit) return fail("nothing of it takes pointers " + at);
    const Transform& found = hit->graphic->transform();
    // A hit on a descendant counts as the object itself, such as the label of a button.
    if (&found != &object.transform() && !found.IsChildOf(object.transform()))
        return fail("it is covered " + at + " by " + PathOf(found.gameObject()));
    return pixel;
}

void EventSystem::Process() {
    // A pop-up that holds all input gets its pointers through here; the veil under it keeps them from the rest.
    Input::HoldLift lift;
    Canvas::RefreshAll();
    // The mouse takes part once it has moved or pressed.
    Vec2 mouse = Input::MousePosition();
    bool mousePress = Input::GetMouseButtonDown(0), mouseRelease = Input::GetMouseButtonUp(0);
    // Until then the mouse's resting place must not hover anything, for instance when only touch
    // is used. Once set, this flag is not cleared here.
    if (mouse != lastMouse_ || mousePress || mouseRelease || Input::MouseWheel() != Vec2(0)) mouseSeen_ = true;
    lastMouse_ = mouse;
    if (mouseSeen_) {
        // Made on first use and kept, so that press, hover and position carry over to the next
        // frame.
        PointerEventData& data = pointers_[-1];
        data.pointerId = -1;
        data.scrollDelta = Input::MouseWheel();
        Pointer(data, mouse, mousePress, mouseRelease);
        // After Pointer, so that the wheel goes to what lies under the mouse in this frame.
        if (data.scrollDelta != Vec2(0))
            ExecuteHierarchy<ScrollHandler>(data.hit.get(), [&](ScrollHandler& h) { h.OnScroll(data); });
    }
    std::vector<int> ended;
    for (const Touch& touch : Input::Touches()) {
        PointerEventData& data = pointers_[touch.fingerId];
        data.pointerId = touch.fingerId;
        bool release = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        Pointer(data, touch.position, touch.phase == TouchPhase::Began, release);
        if (release) {
            // A lifted finger is over nothing, unlike a released mouse button, so what it hovered
            // is left.
            EnterAndExit(data, nullptr);
            ended.push_back(touch.fingerId);
        }
    }
    // Erased, so a finger id that is used again starts with clean state.
    for (int id : ended) pointers_.erase(id);
}

void EventSystem::Pointer(PointerEventData& data, Vec2 position, bool press, bool release) {
    // A pointer that holds and hovers nothing has no useful earlier position; without this a new
    // touch at (500, 300) would report a jump from wherever its data began.
    bool fresh = data.hovered.empty() && !data.pressed && !data.pointerEnter;
    data.delta = fresh ? Vec2(0) : position - data.position;
    data.position = position;
    std::optional<Hit> hit = Raycast(position);
    data.hit = hit ? Ref<GameObject>(&hit->graphic->gameObject()) : Ref<GameObject>();
    // Both can be true in one frame; press goes first, so a quick tap still makes a click.
    if (press) Press(data);
    if (release) Release(data);
    EnterAndExit(data, data.hit.get());
    // After the enter and exit calls, so drag handlers see the hover state of the new position.
    if (!release && data.pressed) Drag(data);
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* hit = data.hit.get();
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = Vec2(0);
    data.dragging = false;
    data.pressPosition = data.position;
    // Pressing outside the selected object lets go of the selection.
    if (HandlerObject<SelectHandler>(hit) != selected_.get()) SetSelected(nullptr);
    // After the selection is cleared, so a handler that selects its own object here keeps it.
    GameObject* pressed =
        ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that takes clicks but not presses is still remembered as pressed, or its click
    // could not be matched on release.
    if (!pressed) pressed = HandlerObject<PointerClickHandler>(hit);
    double now = World::Exists() ? World::Current().unscaledTime() : 0;
    if (pressed && pressed == data.pointerPress.get() && now - data.clickTime < 0.3)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = data.hit;
    // Only a candidate so far: Drag begins it once the pointer has moved far enough.
    data.pointerDrag = Ref<GameObject>(HandlerObject<DragHandler>(hit));
    // Set before the handlers are told, so a change they make to it holds for this press.
    data.useDragThreshold = true;
    Execute<InitializePotentialDragHandler>(
        data.pointerDrag.get(), [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
    // A release whose press was never seen, such as one begun while no system was enabled, does
    // nothing.
    if (!data.pressed) return;
    // Goes to the pressed object wherever the pointer is now, so it can leave its pressed look.
    Execute<PointerUpHandler>(data.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the same object under press and release: pressing a button, sliding off it and
    // letting go gives it an up but no click.
    GameObject* clicked = HandlerObject<PointerClickHandler>(data.hit.get());
    if (data.eligibleForClick && clicked && clicked == data.pointerPress.get())
        Execute<PointerClickHandler>(clicked, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    data.pressed = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // `dragging` and pointerDrag are cleared after this call, so the handler still sees them,
    // while the press fields are already empty.
    if (data.dragging) Execute<EndDragHandler>(data.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* target = data.pointerDrag.get();
    if (!target) return;
    // Measured from where the press began, not from the last frame, so slow movement adds up: with
    // a threshold of 10, moving by (6, 8) in all starts the drag.
    if (!data.dragging &&
        (!data.useDragThreshold || glm::length(data.position - data.pressPosition) >= dragThreshold)) {
        Execute<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag taken by another object ends the press: no click comes of it.
    if (data.pointerPress && data.pointerPress.get() != target) {
        // The up is told now, since Release will find no pressed object. Dragging a scrolling
        // panel by a button in it ends the button's press here; an object that is both pressed and
        // dragged keeps its press and can still be clicked.
        Execute<PointerUpHandler>(data.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // The frame that begins a drag also reports its movement; a held pointer that stays still
    // reports nothing.
    if (data.delta != Vec2(0)) Execute<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::EnterAndExit(PointerEventData& data, GameObject* entered) {
    // Either the pointer is over nothing now, or the object it was over is missing or destroyed.
    // There is no old branch to walk then, so everything in the hovered list is left.
    if (!entered || !data.pointerEnter) {
        // Moved out first, so the loop does not walk a list that a handler could change.
        std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& r : hovered)
            Execute<PointerExitHandler>(r.get(), [&](PointerExitHandler& h) { h.OnPointerExit(data); });
        data.pointerEnter = nullptr;
        if (!entered) return;
    }
    if (data.pointerEnter.get() == entered) return;
    // Objects above both the old and the new one stay entered.
    GameObject* old = data.pointerEnter.get();
    // The nearest object that is, or is above, both a and b; null when either is null or they
    // share no root.
    auto common = [&](GameObject* a, GameObject* b) -> GameObject* {
        for (Transform* t = a ? &a->transform() : nullptr; t; t = t->parent())
            if (b && (&b->transform() == t || b->transform().IsChildOf(*t))) return &t->gameObject();
        return nullptr;
    };
    GameObject* root = common(old, entered);
    // From the innermost outwards, stopping below the shared object. Going from Panel/A to Panel/B
    // leaves A and enters B, and Panel hears nothing; going from A to its own child leaves
    // nothing.
    for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != root; t = t->parent()) {
        GameObject* leaving = &t->gameObject();
        Execute<PointerExitHandler>(leaving, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase_if(data.hovered, [&](const Ref<GameObject>& r) { return !r || r.get() == leaving; });
    }
    data.pointerEnter = Ref<GameObject>(entered);
    // With no shared object, root is null and the whole chain up to the top is entered.
    for (Transform* t = &entered->transform(); t && &t->gameObject() != root; t = t->parent()) {
        GameObject* entering = &t->gameObject();
        Execute<PointerEnterHandler>(entering, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
        // Kept even for objects without an enter handler, so that leaving can reach every object
        // above the pointer; the check avoids telling an exit twice.
        if (!Contains(data.hovered, entering)) data.hovered.push_back(Ref<GameObject>(entering));
    }
}
