/*
 * Copies the toggle's state into the animator after each base step, so a change made in that step
 * shows at once; without an animator the copy is skipped.
 */
#include "screens/widgets/toggle_button.h"

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void ToggleButton::Describe(Type<ToggleButton>& type) { type.Base<Toggle>(); }

void ToggleButton::Created() {
    Toggle::Created();
    animator_ = gameObject().GetComponent<Animator>();
    ShowOn();
}

void ToggleButton::Started() {
    Toggle::Started();
    ShowOn();
}

void ToggleButton::Frame() {
    Toggle::Frame();
    ShowOn();
}

void ToggleButton::ShowOn() {
    if (Animator* a = animator_.get()) a->SetBool(kIsOn, isOn);
}
