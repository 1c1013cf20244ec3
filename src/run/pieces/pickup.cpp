/*
 * Draws one buff template on creation, keeps a disabled copy as a child, and hands that copy over
 * in Take.
 */
#include "run/pieces/pickup.h"

#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/buffs/buff.h"

void Pickup::Describe(Type<Pickup>& type) { type.Base<Piece>().Field("buffs", &Pickup::buffs); }

Buff* Pickup::buff() const { return buff_.get(); }

void Pickup::Created() {
    Piece::Created();
    // An empty list or an unset entry leaves the pick-up without a buff; Take then still raises
    // its event and destroys the object, but returns null.
    if (buffs.empty()) return;
    const Buff* chosen = buffs[static_cast<size_t>(Random::Range(0, static_cast<int>(buffs.size())))].get();
    if (!chosen) return;
    // The buff waits switched off above the pick-up until the pick-up is broken.
    const Vec3 at = transform().TransformPoint({0, 0.4f, 0});
    GameObject& copy = Content::Instantiate(chosen->gameObject(), at, Quat(1, 0, 0, 0));
    Buff* held = copy.GetComponent<Buff>();
    if (!held) return;
    held->SetEnabled(false);
    copy.transform().SetParent(&transform(), true);
    buff_ = held;
}

Buff* Pickup::Take() {
    // Listeners run first, while the buff is still attached and disabled. Detaching it before
    // Destroy keeps it from going down with its parent.
    onTake.Raise(this);
    Buff* taken = buff_.get();
    if (taken) {
        taken->transform().SetParent(nullptr, true);
        taken->SetEnabled(true);
    }
    ::Destroy(gameObject());
    return taken;
}
