#pragma once
// Watchers that say when something on their object changed: a text's string, a control's interactable state. Pulses,
// flips and sound players listen to the watcher on their own object, whatever it watches.

#include "foundation/core/value_change_watcher.h"
#include "platform/core/ref.h"

class Text;
class Selectable;

class TextChangeWatcher : public ValueChangeWatcher {
public:
    static void Describe(Type<TextChangeWatcher>& type);

    /// The text of the same object when not set.
    Ref<Text> text;
    /// Skips its checks while the text's object is inactive, so a hidden text that changed fires once it shows.
    bool ignoreInactive = true;

    Text* textField() const { return text.get(); }

    void Created() override;
    void Started() override;
    void AfterFrame() override;

protected:
    virtual void OnChange() { onChange.Raise(); }

private:
    std::string previousText_;
};

class InteractableChangeWatcher : public ValueChangeWatcher {
public:
    static void Describe(Type<InteractableChangeWatcher>& type);

    /// The control of the same object when not set; its own flag is watched, not the groups above it.
    Ref<Selectable> selectable;

    void Created() override;
    void Started() override;
    void Frame() override;

protected:
    virtual void OnChange() { onChange.Raise(); }

private:
    bool Interactable() const;

    bool wasInteractable_ = false;
};
