#pragma once
// The base of the board's enemies. Every enemy death is announced through `onKilled`, whoever the killer was.

#include "platform/core/event.h"
#include "platform/scene/game_object.h"

class HealthEffector;

class Enemy : public Component {
public:
    static void Describe(Type<Enemy>& type);

    /// Raised for every enemy death with the enemy and its killer (or null).
    static inline Event<Enemy*, HealthEffector*> onKilled;
};
