#pragma once
// A two-state switch that others can hear: the state, an enable flag that freezes it, and an event raised with the
// new state. The player, traps, creatures, overlays and panels use it wherever something flips between two states.
// It is an entity, so a timer that flips it holds a Ref and does nothing once the switch has gone.

#include <functional>

#include "platform/core/entity.h"
#include "platform/core/event.h"

class Toggler : public Entity {
public:
    /// Enabled, in `startState`, with `onToggle` (when given) subscribed; nothing is raised.
    explicit Toggler(std::function<void(bool)> onToggle = {}, bool startState = false);

    /// Raised with the new state.
    Event<bool> onToggle;
    /// While false the state cannot change.
    bool enabled = true;

    bool toggled() const { return toggled_; }

    /// Flips the state and, unless `silently`, raises onToggle; false (and nothing changes) when disabled.
    bool Toggle(bool silently = false);
    /// Toggle when `toggled` differs from the state; false when it already is that or the switch is disabled.
    bool SetToggled(bool toggled, bool silently = false);
    /// Subscribes a handler that lives as long as the switch.
    void AddToggleListener(std::function<void(bool)> handler);

private:
    bool toggled_ = false;
};
