/*
 * Reacts to contacts with an indestructible obstacle and decides once, at the start, whether an
 * empty target is visible.
 */
#include "board/pieces/board_markers.h"

#include "foundation/core/base_scene.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void Unbreakable::Describe(Type<Unbreakable>& type) { type.Base<Component>(); }

// The hook runs first, while the entering object has not yet been passed to Destroy. It is tested
// because calling an empty std::function throws.
void Unbreakable::TriggerEntered(Collider& other) {
    GameObject& entered = other.gameObject();
    if (stopProjectile) stopProjectile(entered);
    if (entered.GetComponent<DestroyedByUnbreakable>()) Destroy(entered);
}

void DestroyedByUnbreakable::Describe(Type<DestroyedByUnbreakable>& type) { type.Base<Component>(); }

void Hole::Describe(Type<Hole>& type) { type.Base<Component>().Field("mixerGroup", &Hole::mixerGroup); }

void EmptyTarget::Describe(Type<EmptyTarget>& type) { type.Base<Component>().Field("view", &EmptyTarget::view); }

// The scene is checked only here, so a later change of scene does not update the view.
void EmptyTarget::Started() {
    if (GameObject* shown = view.get()) shown->SetActive(BaseScene::currentScene() == BaseScene::Scene::LevelEditor);
}
