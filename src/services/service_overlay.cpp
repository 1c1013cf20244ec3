/*
 * Keeps one shared list of the overlays that hold the input, in the order they were enabled, the
 * last being the topmost. Enabling adds an overlay, disabling or dismissing removes it, and the
 * platform's input hold asks AnyUp whether the list is empty. Dismissal gives the input back first
 * and fades afterwards, so a fading overlay is still visible but no longer counted.
 */
#include "services/service_overlay.h"

#include <algorithm>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"

namespace {

// Every access first drops references whose overlay is gone, so callers see live entries only and
// a destroyed overlay cannot keep the input held.
std::vector<Ref<ServiceOverlay>>& Up() {
    static std::vector<Ref<ServiceOverlay>> up;
    std::erase_if(up, [](const Ref<ServiceOverlay>& overlay) { return !overlay; });
    return up;
}

}  // namespace

void ServiceOverlay::Describe(Type<ServiceOverlay>& type) {
    type.Base<Component>()
        .Field("closeOnBack", &ServiceOverlay::closeOnBack)
        .Field("fadeOutDuration", &ServiceOverlay::fadeOutDuration)
        .Property("dismissed", &ServiceOverlay::dismissed);
}

void ServiceOverlay::Frame() {
    if (closeOnBack && !dismissed_ && BackPressed()) gameObject().SetActive(false);
}

bool ServiceOverlay::AnyUp() { return !Up().empty(); }

int ServiceOverlay::count() { return static_cast<int>(Up().size()); }

void ServiceOverlay::InstallInputHold() { Input::SetModalHold(&ServiceOverlay::AnyUp); }

bool ServiceOverlay::BackPressed() const {
    auto& up = Up();
    if (up.empty() || up.back().get() != this) return false;
    // This overlay is itself a reason for the hold, so the hold is lifted for the length of this
    // scope to read the key.
    Input::HoldLift lift;
    return Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::B);
}

void ServiceOverlay::Enabled() {
    // An overlay switched on again during its fade must not take the input back.
    if (!dismissed_) Up().push_back(Ref<ServiceOverlay>(this));
}

void ServiceOverlay::Disabled() { LetGo(); }

void ServiceOverlay::LetGo() {
    std::erase_if(Up(), [this](const Ref<ServiceOverlay>& overlay) { return overlay.get() == this; });
}

void ServiceOverlay::Dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    // Done before the fade, so the game reads input again at once, not after fadeOutDuration.
    LetGo();
    CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
    // A running animator could go on writing to the values that the fade changes.
    if (Animator* animator = gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
    StartRoutine(FadeOut());
}

void ServiceOverlay::DismissOrDestroy(GameObject& object) {
    // An inactive object shows nothing to fade, so it is destroyed directly, like one without an
    // overlay.
    if (auto* overlay = object.GetComponent<ServiceOverlay>(); overlay && object.activeInHierarchy())
        overlay->Dismiss();
    else
        Destroy(object);
}

Routine ServiceOverlay::FadeOut() {
    CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
    // Starting from the present alpha avoids a jump: from 0.8, halfway through the fade gives 0.4.
    // A duration of zero skips the loop and destroys the object straight away.
    const float from = group ? group->alpha : 1;
    for (float time = 0; time < fadeOutDuration; time += Time::unscaledDeltaTime()) {
        if (group) group->alpha = from * (1 - time / fadeOutDuration);
        co_await NextFrame();
    }
    Destroy(gameObject());
}

void ServiceCards::ShowError(const std::string& key) {
    Log::Info("[Services] error card " + key);
    if (showError) showError(key);
}

void ServiceCards::ShowMessage(const std::string& key, const std::string& parameter) {
    Log::Info("[Services] message card " + key + " " + parameter);
    if (showMessage) showMessage(key, parameter);
}
