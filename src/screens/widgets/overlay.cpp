/*
 * Fades an image's alpha whenever the current switch flips. Created prepares the alpha setter
 * before it attaches the first switch, because Toggled takes the setter from alphaUpdater_.
 */
#include "screens/widgets/overlay.h"

#include "foundation/tween/tween.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"

void Overlay::Describe(Type<Overlay>& type) {
    type.Base<Singleton<Overlay>>()
        .Field("fadeTime", &Overlay::fadeTime)
        .Property("on", [](const Overlay& o) { return o.toggler_ && o.toggler_->toggled(); })
        .Action("Switch", &Overlay::Switch);
}

void Overlay::Created() {
    Singleton<Overlay>::Created();
    image = gameObject().GetComponent<UiImage>();
    alphaUpdater_ = std::make_shared<LumoTween::FloatValueUpdater>([target = image](const float& alpha) {
        if (UiImage* i = target.get()) i->color.a = alpha;
    });
    if (!image) Log::Error("Overlay must have an Image component which is a child of a UI canvas");
    SetToggler(std::make_shared<Toggler>(nullptr, true));
}

void Overlay::SetToggler(std::shared_ptr<Toggler> value) {
    // Without this the former switch would go on fading the overlay. Attaching a switch starts no
    // fade by itself; only its next flip does.
    if (toggler_) toggler_->onToggle.RemoveAll(this);
    toggler_ = std::move(value);
    if (toggler_) toggler_->onToggle.Add(this, &Overlay::Toggled);
}

// On runs the alpha from 0 to 1 and off from 1 to 0, whatever the alpha is at that moment.
void Overlay::Toggled(bool on) {
    // Each fade has an updater of its own, so that the older fade keeps its own ends while a newer one runs.
    auto updater =
        std::make_shared<LumoTween::FloatValueUpdater>(on ? 0.0f : 1.0f, on ? 1.0f : 0.0f, alphaUpdater_->valueSetter);
    LumoTween::Tween::Make(std::move(updater), fadeTime);
}
