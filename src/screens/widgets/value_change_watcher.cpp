/*
 * Compares a watched value with the one remembered from before and raises onChange when they
 * differ. Started records the first value, so that value itself raises nothing.
 */
#include "screens/widgets/value_change_watcher.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

void TextChangeWatcher::Describe(Type<TextChangeWatcher>& type) {
    type.Base<ValueChangeWatcher>()
        .Field("text", &TextChangeWatcher::text)
        .Field("ignoreInactive", &TextChangeWatcher::ignoreInactive);
}

void TextChangeWatcher::Created() {
    if (!text) text = gameObject().GetComponent<Text>();
}

void TextChangeWatcher::Started() {
    if (Text* t = text.get()) previousText_ = t->GetText();
}

void TextChangeWatcher::AfterFrame() {
    Text* t = text.get();
    if (!t) return;
    if (ignoreInactive && !t->gameObject().activeInHierarchy()) return;
    if (t->GetText() == previousText_) return;
    OnChange();
    // Read again after the listeners ran, so that a listener that rewrites the text does not set
    // off another change.
    previousText_ = t->GetText();
}

void InteractableChangeWatcher::Describe(Type<InteractableChangeWatcher>& type) {
    type.Base<ValueChangeWatcher>().Field("selectable", &InteractableChangeWatcher::selectable);
}

void InteractableChangeWatcher::Created() {
    if (!selectable) selectable = gameObject().GetComponent<Selectable>();
}

void InteractableChangeWatcher::Started() { wasInteractable_ = Interactable(); }

void InteractableChangeWatcher::Frame() {
    bool now = Interactable();
    if (now == wasInteractable_) return;
    OnChange();
    // Keeps the value read before the listeners ran, so a flip made by a listener is noticed on
    // the next frame.
    wasInteractable_ = now;
}

bool InteractableChangeWatcher::Interactable() const {
    Selectable* control = selectable.get();
    // A missing control counts as not interactable.
    return control && control->interactable;
}
