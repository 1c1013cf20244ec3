#pragma once
// A control that is on or off and flips when clicked. Its `graphic` (the check mark) shows while it is on. Toggles
// that share a group are on one at a time: switching one on switches the others off, and the one that is on stays
// on when clicked unless the group allows none.

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/selectable.h"

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool isOn = false;
    Ref<Graphic> graphic;
    /// The group it belongs to; change it through SetGroup once awake.
    Ref<ToggleGroup> group;
    /// Content's calls when the value changes; code listens to `valueChanged`.
    Calls onValueChanged;
    Event<bool> valueChanged;

    void Enabled() override;
    void Disabled() override;
    void Started() override;
    void Frame() override;

    /// Sets the value, telling the listeners when it changes.
    void SetIsOn(bool on) { Set(on, true); }
    /// Sets the value without telling anyone.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    Ref<ToggleGroup> joined_;
};

class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    bool allowSwitchOff = false;

    /// The toggles of the group that are active, in the order they joined.
    std::vector<Toggle*> toggles() const;
    /// The first toggle that is on; null when none is.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    /// Switches every other toggle off.
    void TurnedOn(Toggle& toggle, bool notify);
    /// Keeps exactly one toggle on when the group does not allow none.
    void EnsureValidState();

    std::vector<Ref<Toggle>> members_;
};
