#pragma once
// A full-screen tinted image that fades in and out as its switch flips, the one of its kind in a scene. It starts
// switched on. A fade still running when the switch flips again is left to run: both write the alpha until the older
// one ends, and the newer one has the last word.

#include <memory>

#include "foundation/core/singleton.h"
#include "foundation/core/toggler.h"
#include "foundation/tween/value_updater.h"
#include "platform/core/ref.h"

class UiImage;

class Overlay : public Singleton<Overlay> {
public:
    static void Describe(Type<Overlay>& type);

    /// Default-clock time of one fade.
    float fadeTime = 1;
    /// The image of the same object.
    Ref<UiImage> image;

    Toggler& toggler() const { return *toggler_; }
    /// Takes over another switch; its flips fade the overlay from now on.
    void SetToggler(std::shared_ptr<Toggler> value);

    void Created() override;

private:
    void Toggled(bool on);
    void Switch() { toggler_->Toggle(); }

    std::shared_ptr<Toggler> toggler_;
    std::shared_ptr<LumoTween::FloatValueUpdater> alphaUpdater_;
};
