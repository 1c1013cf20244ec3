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

void Destroyer::Frame() {
    Piece* hero = Piece::player();
    if (!hero || rowsBehind < 0) return;
    Vec3 at = transform().position();
    at.z = hero->transform().position().z - rowsBehind * cellSize;
    transform().SetPosition(at);
}

void Destroyer::TriggerEntered(Collider& other) {
    GameObject& victim = Victim(other.gameObject());
    if (&victim == &gameObject()) return;
    if (Piece* hero = Piece::player(); hero && &victim == &hero->gameObject()) return;
    Destroy(victim);
}
