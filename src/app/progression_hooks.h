#pragma once
// Joins the saved game to the floors above it: its error and success cards go to the card panel, completed challenges
// and unlocked characters to analytics, and the reminder of a daily challenge that starts later to the local
// notifications while the player keeps them on (the preference "notifications", on unless set to 0). The level
// generator lets chest sections in once any owned character has passed level 1.

namespace ProgressionHooks {
void Install();
}
