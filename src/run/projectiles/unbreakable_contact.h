#pragma once
// What an indestructible obstacle does to the projectiles and missiles that fly into it, each by its own
// `unbreakableInteraction`: a sticking one stops in it, a destroyed one ends there (a thrown enemy dies with its
// debris flying back off the obstacle), and one that passes is left alone.

class GameObject;

namespace UnbreakableContact {
/// Stops the projectile or missile on `entered`, if it carries one.
void Meet(GameObject& entered);
/// Hands Meet to every indestructible obstacle.
void Install();
}  // namespace UnbreakableContact
