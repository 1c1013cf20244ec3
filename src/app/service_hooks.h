#pragma once
// Connects the platform services to the card panel, which stands on a higher floor: their error and message cards.

namespace ServiceHooks {

void Install();

}  // namespace ServiceHooks
