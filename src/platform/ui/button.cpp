/*
 * Sends pointer clicks and the "Press" action through one check, then raises the code event before
 * the content's calls.
 */
#include "platform/ui/button.h"

#include "platform/scene/type.h"

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Action("Press", &Button::Press);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    clicked.Raise();
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }
