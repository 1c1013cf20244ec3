/*
 * Keeps a two-state switch whose changes all pass through Toggle, so the enabled check and the
 * event apply to SetToggled too.
 */
#include "foundation/core/toggler.h"

Toggler::Toggler(std::function<void(bool)> handler, bool startState) : toggled_(startState) {
    if (handler) onToggle.Add(nullptr, std::move(handler));
}

bool Toggler::Toggle(bool silently) {
    if (!enabled) return false;
    toggled_ = !toggled_;
    // Raised after the flip, so handlers reading toggled() see the new state.
    if (!silently) onToggle.Raise(toggled_);
    return true;
}

bool Toggler::SetToggled(bool toggled, bool silently) {
    if (toggled == toggled_) return false;
    return Toggle(silently);
}

void Toggler::AddToggleListener(std::function<void(bool)> handler) { onToggle.Add(nullptr, std::move(handler)); }
