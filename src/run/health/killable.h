#pragma once
// What can be killed on the board: the player, enemies, pick-ups, chests, gates and projectiles. A kill happens once
// and is announced to the object's own listeners, then to everyone through `onAnyKilled`. Category tags ("bandit",
// "gravestone", "whisp") let challenges and collectors tell kinds of victims apart.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/game_object.h"

class HealthEffector;

class Killable : public Component {
public:
    static void Describe(Type<Killable>& type);

    /// The category tags, set in content.
    std::vector<std::string> categories;

    /// Whether the tags hold exactly this text.
    bool HasCategory(std::string_view category) const;

    /// Raised for every kill, after the object's own event, with the killed object and its killer (or null).
    static inline Event<Killable*, HealthEffector*> onAnyKilled;
};
