/*
 * Turns pointer events and SetInteractable into booleans on the animator. No copy is kept here, so
 * interactable() reads back what the animator holds, and without an animator the setters do
 * nothing.
 */
#include "screens/widgets/better_button.h"

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void BetterButton::Describe(Type<BetterButton>& type) {
    type.Base<Component>()
        .Field("animator", &BetterButton::animator)
        .Property<bool>("interactable", &BetterButton::interactable, &BetterButton::SetInteractable);
}

void BetterButton::Created() {
    // An animator set by content is kept; the search on the same object only fills an empty
    // reference.
    if (!animator) animator = gameObject().GetComponent<Animator>();
}

bool BetterButton::interactable() const {
    Animator* a = animator.get();
    return a && a->GetBool(kInteractable);
}

void BetterButton::SetInteractable(bool value) {
    if (Animator* a = animator.get()) a->SetBool(kInteractable, value);
}

void BetterButton::SetPressed(bool value) {
    if (Animator* a = animator.get()) a->SetBool(kPressed, value);
}

void BetterButton::OnPointerDown(PointerEventData&) { SetPressed(true); }
void BetterButton::OnPointerUp(PointerEventData&) { SetPressed(false); }
void BetterButton::OnPointerExit(PointerEventData&) { SetPressed(false); }
