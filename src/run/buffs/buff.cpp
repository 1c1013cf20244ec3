/*
 * Runs a buff from its taking to its end. Use ties it to the hero's object and may start a
 * countdown that takes stacks through SetCount; each change goes on to OnCountChange, which
 * restarts the countdown and, at zero stacks, calls OnComplete. That raises the event and destroys
 * the object, and Destroyed stops the countdown. Kinds override these steps and call the base
 * version for the shared part.
 */
#include "run/buffs/buff.h"

#include <algorithm>

#include "board/game_board.h"
#include "board/voxel/particles/voxel_particles.h"
#include "foundation/sound/sound_effects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"
#include "run/player/player.h"
#include "screens/localisation/i18n.h"

namespace {
Ref<GameBoard> sharedBoard;
}  // namespace

void Buff::Describe(Type<Buff>& type) {
    type.Base<Component>()
        .Field("descriptionKey", &Buff::descriptionKey)
        .Field("descriptionParameters", &Buff::descriptionParameters)
        .Field("icon", &Buff::icon_)
        .Field("iconBackground", &Buff::iconBackground_)
        .Field("sound", &Buff::sound)
        .Field("view", &Buff::view)
        .Field("maxStacks", &Buff::maxStacks_)
        .Field("count", &Buff::count_)
        .Field("autoDecrement", &Buff::autoDecrement)
        .Field("autoDecrementTime", &Buff::autoDecrementTime)
        .Field("playSoundOnDecrement", &Buff::playSoundOnDecrement)
        .Field("purchaseCost", &Buff::purchaseCost_)
        .Field("requiredLevel", &Buff::requiredLevel_)
        .Property("silent", &Buff::silent, &Buff::SetSilent)
        .Property("normalizedTime", &Buff::normalizedTime)
        .Property("completed", &Buff::completed)
        .Action("Complete", &Buff::Complete)
        .Action("PlaySound", &Buff::PlaySound);
}

GameBoard* Buff::board() { return sharedBoard.get(); }

void Buff::Created() {
    // A buff created while the reference is empty looks for the board again, so board() is null as
    // long as no object tagged "board" has been found.
    if (!sharedBoard)
        if (GameObject* holder = GameObject::FindWithTag("board")) sharedBoard = holder->GetComponent<GameBoard>();
}

Player* Buff::player() const { return player_.get(); }

void Buff::SetCount(int count) {
    if (count == count_) return;
    const int old = count_;
    // The hook gets the change after clamping: with 2 stacks and a maximum of 3, asking for 5
    // gives 3 and a change of 1. Asking for 5 once more passes the test above with a change of 0,
    // which still restarts the countdown.
    count_ = std::clamp(count, 0, maxStacks());
    OnCountChange(count_ - old);
}

float Buff::normalizedTime() const { return decrementer_ ? 1 - decrementer_->progress : 1; }

bool Buff::CanBeUsed(Player*) { return true; }

void Buff::Use(Player* onPlayer) {
    player_ = onPlayer;
    if (GameObject* shown = view.get()) {
        if (!silent_)
            if (VoxelParticles* burst = shown->GetComponentInChildren<VoxelParticles>())
                burst->ReleaseTowards(shown->transform().position());
        Destroy(*shown);
    }
    if (onPlayer) {
        transform().SetParent(&onPlayer->transform(), false);
        transform().SetLocalPosition(Vec3(0));
        if (autoDecrement) {
            // The countdown loops and its callback takes one stack a round, so 3 stacks of 5 time
            // units each end after 15. A reference is captured instead of this, so that a callback
            // that comes after the buff has gone finds nothing.
            Ref<Buff> self(this);
            decrementer_ = LumoTween::Delay::Make(
                autoDecrementTime,
                [self] {
                    if (Buff* buff = self.get(); buff && buff->count() > 0) buff->SetCount(buff->count() - 1);
                },
                LumoTween::LoopType::Loop, -1);
        }
    }
    if (!silent_) PlaySound();
}

void Buff::ResetCountdown() {
    if (decrementer_) decrementer_->Reset();
}

void Buff::Complete() { OnComplete(); }

void Buff::PlaySound() {
    if (sound.empty()) return;
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound(sound, transform().position(), nullptr, true);
}

std::string Buff::description() const {
    if (descriptionParameters.empty()) return i18n::GetString(descriptionKey);
    return i18n::GetString(descriptionKey, TextParams(descriptionParameters.begin(), descriptionParameters.end()));
}

std::string Buff::purchasableName() const { return gameObject().name; }

void Buff::OnCountChange(int delta) {
    ResetCountdown();
    if (delta < 0 && playSoundOnDecrement) PlaySound();
    if (count_ <= 0) OnComplete();
}

void Buff::OnComplete() {
    // A countdown, a kind's own rule and Complete may each reach the end; the first one ends the buff.
    if (completed_) return;
    // Set before the event, so that a listener calling Complete again returns at once; the object
    // is destroyed only after the listeners have been told.
    completed_ = true;
    onComplete.Raise();
    Destroy(gameObject());
}

void Buff::Destroyed() {
    if (decrementer_) decrementer_->Stop(false);
}
