// Weak stand-ins for members that the run's own types call or name, whose bodies live in their owners' files (the
// life bar). A strong definition anywhere in the link replaces each of them; they only keep a build without those
// files linking, and do the least that their declarations promise.

#include "platform/scene/type.h"
#include "run/hud/lifebar.h"

[[gnu::weak]] void Lifebar::Describe(Type<Lifebar>& type) { type.Base<Component>(); }

[[gnu::weak]] void Lifebar::OnPlayerKilled() { SetPaused(true); }

[[gnu::weak]] void Lifebar::AddAmount(float) {}
