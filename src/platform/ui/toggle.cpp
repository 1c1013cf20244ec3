/*
 * Keeps a toggle's value, its graphic and its group in step. Clicks and both setters end in
 * Toggle::Set, which may refuse the change, stores it, has the group switch the others off and
 * then tells the listeners. `group` names the wanted group while `joined_` is the one whose member
 * list holds the toggle; SetGroup brings the two together.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/graphic.h"

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("isOn", &Toggle::isOn)
        .Action("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Enabled() {
    Selectable::Enabled();
    // Disabled clears `joined_` but leaves `group`, so this call joins the same group again.
    SetGroup(group.get());
    ShowGraphic();
}

void Toggle::Disabled() {
    if (ToggleGroup* g = joined_.get()) g->Leave(*this);
    joined_ = nullptr;
    Selectable::Disabled();
}

void Toggle::Started() {
    if (ToggleGroup* g = joined_.get()) g->EnsureValidState();
    ShowGraphic();
}

void Toggle::Frame() {
    // Shows the graphic again each frame because `isOn` is a public field that can change without
    // passing through Set.
    Selectable::Frame();
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = Ref<ToggleGroup>(newGroup);
    if (joined_.get() == newGroup) return;
    if (ToggleGroup* old = joined_.get()) old->Leave(*this);
    joined_ = Ref<ToggleGroup>(newGroup);
    if (!newGroup) return;
    newGroup->Join(*this);
    // A toggle that joins while on wins over those already on, which go off without notice.
    if (isOn && isActiveAndEnabled()) newGroup->TurnedOn(*this, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    ToggleGroup* g = joined_.get();
    // The one toggle that is on in a group that allows none to be stays on.
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff && g->ActiveToggle() == this) return;
    // Stored before the group acts, so listeners of the toggles going off already see this one on.
    // Their events come before this one's.
    isOn = on;
    if (on && g && isActiveAndEnabled()) g->TurnedOn(*this, notify);
    ShowGraphic();
    if (notify) {
        valueChanged.Raise(on);
        onValueChanged.Invoke();
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Base<Component>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Action("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

// Builds a new list on each call, so a listener that makes a toggle join or leave does not disturb
// a loop over the result.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : members_)
        if (Toggle* t = r.get(); t && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Set refuses to switch off a group's active toggle unless this flag is set, so it is lifted
    // for the loop and then restored.
    bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Join(Toggle& toggle) {
    // Drops dead references and any earlier entry of this toggle, so joining again moves it to the
    // end of the order.
    std::erase_if(members_, [&](const Ref<Toggle>& r) { return !r || r.get() == &toggle; });
    members_.push_back(Ref<Toggle>(&toggle));
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(members_, [&](const Ref<Toggle>& r) { return !r || r.get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
    bool allowed = allowSwitchOff;
    allowSwitchOff = true;  // the others may all go off now that this one is on
    for (Toggle* t : toggles())
        if (t != &toggle && t->isOn) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> all = toggles();
    // The first line handles none on, the second several: with A off and B and C on, B stays on
    // and C goes off.
    if (!allowSwitchOff && !ActiveToggle() && !all.empty()) all.front()->SetIsOn(true);
    if (Toggle* first = ActiveToggle()) TurnedOn(*first, true);
}
