#pragma once
// Connects the platform services to the screens, which stand on a higher floor: their error and message cards go to
// the card panel, the chest packs bought to the chest chain, and a link's page to the system browser.

namespace ServiceHooks {

void Install();

}  // namespace ServiceHooks
