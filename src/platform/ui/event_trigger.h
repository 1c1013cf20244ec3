#pragma once
// Hands a pointer's events on its object to content's calls and to code's listeners: down, up, click, enter, exit
// and the three steps of a drag.

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

template <class T>
class Type;

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    static void Describe(Type<EventTrigger>& type);

    enum class Kind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Count };

    Calls onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit, onBeginDrag, onDrag, onEndDrag;
    /// Raised with the kind of event and the pointer, before the calls.
    Event<Kind, const PointerEventData&> triggered;

    void OnPointerDown(PointerEventData& data) override { Tell(Kind::Down, onPointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Tell(Kind::Up, onPointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Tell(Kind::Click, onPointerClick, data); }
    void OnPointerEnter(PointerEventData& data) override { Tell(Kind::Enter, onPointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Tell(Kind::Exit, onPointerExit, data); }
    void OnBeginDrag(PointerEventData& data) override { Tell(Kind::BeginDrag, onBeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Tell(Kind::Drag, onDrag, data); }
    void OnEndDrag(PointerEventData& data) override { Tell(Kind::EndDrag, onEndDrag, data); }

private:
    void Tell(Kind kind, const Calls& calls, const PointerEventData& data) {
        triggered.Raise(kind, data);
        calls.Invoke();
    }
};
