/*
 * Initialize picks one boost from the list, and Frame writes its remaining time to the label
 * through Countdown. Until a boost is set, Frame leaves the label alone.
 */
#include "screens/results/boost_panel_simple.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/sound/sound_effects.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/text.h"

void BoostPanelSimple::Describe(Type<BoostPanelSimple>& type) {
    type.Base<Component>().Field("text", &BoostPanelSimple::text);
}

void BoostPanelSimple::Initialize(const std::vector<Boost>& xpBoosts) { boost = Boost::GetLongest(xpBoosts); }

std::string BoostPanelSimple::Countdown(TimeSpan remaining) {
    if (remaining.TotalSeconds() < 0) return fmt::format("{0:d}:{1:02d}", 0, 0);
    // Minutes are not wrapped at the hour: 125 seconds read "2:05", and an hour and five minutes
    // "65:00".
    const auto minutes = static_cast<long long>(std::floor(remaining.TotalMinutes()));
    return fmt::format("{0:d}:{1:02d}", minutes, remaining.Seconds());
}

void BoostPanelSimple::Started() {
    if (SoundEffects* sounds = SoundEffects::instance())
        if (Camera* camera = Camera::main()) sounds->PlaySound("key", camera->transform().position());
}

void BoostPanelSimple::Frame() {
    if (!boost) return;
    // An expired boost counts as zero time left, so the label stays at "0:00".
    if (Text* label = text.get()) label->SetText(Countdown(boost->hasExpired() ? TimeSpan{} : boost->timeRemaining()));
}
