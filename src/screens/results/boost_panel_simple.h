#pragma once
// The countdown beside the experience bar: the time left on the longest-running experience boost, "2:05".

#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "progression/save/boost.h"

class Text;

class BoostPanelSimple : public Component {
public:
    static void Describe(Type<BoostPanelSimple>& type);

    static constexpr const char* COUNTDOWN_FORMAT = "{0:0}:{1:00}";

    Ref<Text> text;
    /// The boost counted down; none shows nothing.
    std::optional<Boost> boost;

    void Initialize(const std::vector<Boost>& xpBoosts);
    /// What the countdown reads for a time left; an expired boost reads "0:00".
    static std::string Countdown(TimeSpan remaining);

    void Started() override;
    void Frame() override;
};
