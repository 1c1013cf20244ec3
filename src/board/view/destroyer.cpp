/*
 * Holds the volume at a fixed z distance behind the shared player, once on start and again each
 * frame, and answers a contact by finding the whole object to remove and checking its distance
 * before destroying it.
 */
#include "board/view/destroyer.h"

#include "board/piece.h"
#include "board/view/environment_row.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void Destroyer::Describe(Type<Destroyer>& type) {
    type.Base<Component>().Field("rowsBehind", &Destroyer::rowsBehind).Field("cellSize", &Destroyer::cellSize);
}

GameObject& Destroyer::Victim(GameObject& touched) {
    for (Transform* at = &touched.transform(); at; at = at->parent()) {
        GameObject& object = at->gameObject();
        if (object.GetComponent<Piece>() || object.GetComponent<EnvironmentRow>() ||
            object.GetComponent<TransitionRow>())
            return object;
    }
    return touched;
}

void Destroyer::Started() { Follow(); }

void Destroyer::Frame() { Follow(); }

void Destroyer::Follow() {
    Piece* hero = Piece::player();
    if (!hero || rowsBehind < 0) return;
    Vec3 at = transform().position();
    // With the defaults and the player at z 30 the volume stands at 12; x and y stay as they were.
    at.z = hero->transform().position().z - rowsBehind * cellSize;
    transform().SetPosition(at);
}

void Destroyer::TriggerEntered(Collider& other) {
    GameObject& victim = Victim(other.gameObject());
    if (&victim == &gameObject()) return;
    // Only what lies behind the player goes: the volume may pass over the start before it has found the player.
    Piece* hero = Piece::player();
    if (!hero || &victim == &hero->gameObject()) return;
    // With cells of 3 and the player at z 30 the bound is 24: a victim at 24 goes, one at 24.5
    // stays.
    if (victim.transform().position().z > hero->transform().position().z - cellSize * 2) return;
    Destroy(victim);
}
