#pragma once
// Watchers that say when something on their object changed: a text's string, a control's interactable state. Pulses,
// flips and sound players listen to the watcher on their own object, whatever it watches.

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Text;
class Selectable;

class ValueChangeWatcher {
public:
    virtual ~ValueChangeWatcher() = default;
    /// Raised, without arguments, when the watched value changes.
    virtual Event<>& onChange() = 0;
};

class TextChangeWatcher : public Component, public ValueChangeWatcher {
public:
    static void Describe(Type<TextChangeWatcher>& type);

    /// The text of the same object when not set.
    Ref<Text> text;
    /// Skips its checks while the text's object is inactive, so a hidden text that changed fires once it shows.
    bool ignoreInactive = true;

    Event<>& onChange() override { return onChange_; }
    Text* textField() const { return text.get(); }

    void Created() override;
    void Started() override;
    void AfterFrame() override;

protected:
    virtual void OnChange() { onChange_.Raise(); }

private:
    std::string previousText_;
    Event<> onChange_;
};

class InteractableChangeWatcher : public Component, public ValueChangeWatcher {
public:
    static void Describe(Type<InteractableChangeWatcher>& type);

    /// The control of the same object when not set; its own flag is watched, not the groups above it.
    Ref<Selectable> selectable;

    Event<>& onChange() override { return onChange_; }

    void Created() override;
    void Started() override;
    void Frame() override;

protected:
    virtual void OnChange() { onChange_.Raise(); }

private:
    bool Interactable() const;

    bool wasInteractable_ = false;
    Event<> onChange_;
};
