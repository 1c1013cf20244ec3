#pragma once
// Hands a control's press and its permission to be used to the animator of its object, whose states draw them: the
// boolean "pressed" while a pointer holds it down over it, and "interactable".

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

class Animator;

class BetterButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    static void Describe(Type<BetterButton>& type);

    static constexpr const char* kPressed = "pressed";
    static constexpr const char* kInteractable = "interactable";

    /// The animator of the same object.
    Ref<Animator> animator;

    /// The animator's "interactable"; false without an animator.
    bool interactable() const;
    void SetInteractable(bool value);

    void Created() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    /// A pointer that leaves lets go of the press, whether or not it is released.
    void OnPointerExit(PointerEventData& data) override;

private:
    void SetPressed(bool value);
};
