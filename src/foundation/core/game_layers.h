#pragma once
// The collision layers that game code names. Each is looked up by its name in the layer table whenever it is read,
// since the names come from content, which loads after start-up; a name that the table lacks gives -1 (no layer).

#include "platform/physics/layers.h"

namespace Layers {

int DEFAULT();            ///< "Default"
int UI();                 ///< "UI"
int PLAYER();             ///< "player"
int INTERACTABLE();       ///< "interactable"
int ENEMY();              ///< "enemy"
int WEAPON();             ///< "weapon"
int COLLECTOR_WEAPON();   ///< "collector weapon"
int PORTRAIT();           ///< "portrait"
int TARGET_PROJECTILE();  ///< "target projectile"

}  // namespace Layers
