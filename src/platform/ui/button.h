#pragma once
// A control that does something when clicked: a press and a release over it by the same pointer, while it is
// interactable. Content binds `onClick`; code listens to `clicked`.

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/selectable.h"

class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    Calls onClick;
    Event<> clicked;

    /// Clicks it as a pointer would, when it is active and interactable.
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};
