#pragma once
// A toggle whose object's animator draws it: the animator's boolean "IsOn" follows the toggle's state from its
// creation on, every frame.

#include "platform/core/ref.h"
#include "platform/ui/toggle.h"

class Animator;

class ToggleButton : public Toggle {
public:
    static void Describe(Type<ToggleButton>& type);

    static constexpr const char* kIsOn = "IsOn";

    void Created() override;
    void Started() override;
    void Frame() override;

private:
    void ShowOn();

    Ref<Animator> animator_;
};
