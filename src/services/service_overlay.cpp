#include "services/service_overlay.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace {

std::vector<Ref<ServiceOverlay>>& Up() {
    static std::vector<Ref<ServiceOverlay>> up;
    std::erase_if(up, [](const Ref<ServiceOverlay>& overlay) { return !overlay; });
    return up;
}

}  // namespace

void ServiceOverlay::Describe(Type<ServiceOverlay>& type) {
    type.Base<Component>().Field("closeOnBack", &ServiceOverlay::closeOnBack);
}

void ServiceOverlay::Frame() {
    if (closeOnBack && BackPressed()) gameObject().SetActive(false);
}

bool ServiceOverlay::AnyUp() { return !Up().empty(); }

int ServiceOverlay::count() { return static_cast<int>(Up().size()); }

void ServiceOverlay::InstallInputHold() { Input::SetModalHold(&ServiceOverlay::AnyUp); }

bool ServiceOverlay::BackPressed() const {
    auto& up = Up();
    if (up.empty() || up.back().get() != this) return false;
    Input::HoldLift lift;
    return Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::B);
}

void ServiceOverlay::Enabled() { Up().push_back(Ref<ServiceOverlay>(this)); }

void ServiceOverlay::Disabled() {
    std::erase_if(Up(), [this](const Ref<ServiceOverlay>& overlay) { return overlay.get() == this; });
}

void ServiceCards::ShowError(const std::string& key) {
    Log::Info("[Services] error card " + key);
    if (showError) showError(key);
}

void ServiceCards::ShowMessage(const std::string& key, const std::string& parameter) {
    Log::Info("[Services] message card " + key + " " + parameter);
    if (showMessage) showMessage(key, parameter);
}
