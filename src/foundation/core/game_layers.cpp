/*
 * Each accessor queries the layer table afresh and returns a layer number, not a bit mask; check
 * for -1 before shifting by it.
 */
#include "foundation/core/game_layers.h"

int Layers::DEFAULT() { return NameToLayer("Default"); }
int Layers::UI() { return NameToLayer("UI"); }
int Layers::PLAYER() { return NameToLayer("player"); }
int Layers::INTERACTABLE() { return NameToLayer("interactable"); }
int Layers::ENEMY() { return NameToLayer("enemy"); }
int Layers::WEAPON() { return NameToLayer("weapon"); }
int Layers::COLLECTOR_WEAPON() { return NameToLayer("collector weapon"); }
int Layers::PORTRAIT() { return NameToLayer("portrait"); }
int Layers::TARGET_PROJECTILE() { return NameToLayer("target projectile"); }
