#include "run/input/player_controller.h"

#include "foundation/sound/sound_effects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/input/controllable.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/items/item_slot.h"
#include "run/player/player.h"

namespace {
std::uint64_t CurrentFrame() { return World::Exists() ? World::Current().frameCount() : 0; }

ItemSlot* WeaponSlot(const Player* player) {
    Inventory* inventory = player ? player->inventory.get() : nullptr;
    return inventory ? inventory->weaponSlot() : nullptr;
}

ItemSlot* SpecialSlot(const Player* player) {
    Inventory* inventory = player ? player->inventory.get() : nullptr;
    return inventory ? inventory->specialSlot() : nullptr;
}

bool CanUse(Controllable* controllable, ItemSlot* slot) {
    if (!controllable || !slot) return false;
    const Item* item = slot->itemPrefab();
    if (!item || !controllable->CanUseItem(*item)) return false;
    return slot->canBeUsed();
}
}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Base<Component>().Field("queuedMove", &PlayerController::queuedMove);
}

Player* PlayerController::player() const { return player_.get(); }

Controllable* PlayerController::controllable() const { return controllableOwner_ ? controllable_ : nullptr; }

void PlayerController::SetPlayer(Player* player, Controllable* controllable) {
    player_ = player;
    controllable_ = controllable;
    controllableOwner_ = dynamic_cast<Component*>(controllable);
}

void PlayerController::Move(Index2 moveDelta) {
    if (!isActiveAndEnabled()) return;
    queuedMove = moveDelta;
    queuedFrame_ = CurrentFrame();
}

bool PlayerController::canUseWeapon() const { return player() && CanUse(controllable(), WeaponSlot(player())); }

bool PlayerController::canUseSpecial() const { return player() && CanUse(controllable(), SpecialSlot(player())); }

void PlayerController::UseWeapon() {
    if (!canUseWeapon() || !isActiveAndEnabled()) return;
    WeaponSlot(player())->Use(*player());
}

void PlayerController::UseSpecial() {
    if (!canUseSpecial() || !isActiveAndEnabled()) return;
    Player* user = player();
    ItemSlot* slot = SpecialSlot(user);
    slot->Use(*user);
    // The slot's template may have changed with the use; a special with a sound of its own plays it itself.
    const Item* special = slot->itemPrefab();
    if (special && !special->useSound.empty()) return;
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound(user->specialSound, user->transform().position(), nullptr, true);
}

void PlayerController::HandOver() {
    if (!player() || queuedMove == Index2::ZERO) return;
    Controllable* target = controllable();
    const Index2 move = queuedMove;
    queuedMove = Index2::ZERO;
    if (target) target->Move(move);
}

void PlayerController::PhysicsStep() { HandOver(); }

void PlayerController::AfterFrame() {
    // A frame shorter than a physics step may run none. A request from an earlier frame then goes once this frame's
    // input has all been read, so a later request of this frame still replaces it, as it would before a step.
    if (queuedMove != Index2::ZERO && queuedFrame_ < CurrentFrame()) HandOver();
}
