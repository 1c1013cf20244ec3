/*
 * Drives traps from beat markers. A marker reaches OnBeat, which sets the toggle from the pattern;
 * the toggle's listener calls TurnOn or TurnOff, and a rhythm trap sends both through Show. The
 * listener is attached in Created, so a derived class that overrides Created has to call the base
 * version, or beats will flip the toggle without any effect.
 */
#include "board/pieces/rhythm_trap.h"

#include <cmath>
#include <vector>

#include "foundation/core/game_layers.h"
#include "foundation/sound/beat_list.h"
#include "foundation/sound/simple_beat.h"
#include "foundation/sound/sound_effects.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void RhythmToggle::Describe(Type<RhythmToggle>& type) {
    type.Base<Component>().Field("onBeats", &RhythmToggle::onBeats);
}

BeatList* RhythmToggle::beatList() {
    if (!beatList_)
        if (GameObject* object = GameObject::FindWithTag("beat list")) beatList_ = object->GetComponent<BeatList>();
    return beatList_.get();
}

void RhythmToggle::SetBeatList(BeatList* list) { beatList_ = list; }

void RhythmToggle::Created() {
    toggle.AddToggleListener([this](bool on) {
        if (on)
            TurnOn();
        else
            TurnOff();
    });
}

// The flag prevents a second registration. When no beat list is found it stays false, so the next
// enabling tries again.
void RhythmToggle::Enabled() {
    if (BeatList* list = beatList(); list && !listening_) {
        list->AddBeatListener(this, &RhythmToggle::OnBeat);
        listening_ = true;
    }
}

// The flag is cleared even if the list is already gone, which lets a later enabling register with
// a new one.
void RhythmToggle::Disabled() {
    if (BeatList* list = beatList(); list && listening_) list->RemoveBeatListener(this, &RhythmToggle::OnBeat);
    listening_ = false;
}

// The toggle goes off before the pattern is replaced, so the trap stays off until a marker lands
// on a set flag of the new pattern.
void RhythmToggle::SetBeats(const std::vector<bool>& beats) {
    toggle.SetToggled(false);
    onBeats = beats;
}

void RhythmToggle::OnBeat(SimpleBeat& beat) {
    // Truncation goes towards zero: beat 2.75 reads flag 2, and -0.5 reads flag 0. With eight
    // flags, beat 8 is out of range and leaves the toggle as it was.
    const int step = static_cast<int>(std::trunc(beat.beat));
    if (step < 0 || step >= static_cast<int>(onBeats.size())) return;
    toggle.SetToggled(onBeats[static_cast<size_t>(step)]);
}

void RhythmTrap::Describe(Type<RhythmTrap>& type) {
    type.Base<RhythmToggle>()
        .Field("onView", &RhythmTrap::onView)
        .Field("offView", &RhythmTrap::offView)
        .Field("onSound", &RhythmTrap::onSound)
        .Field("offSound", &RhythmTrap::offSound)
        .Field("collider", &RhythmTrap::collider)
        .Field("animator", &RhythmTrap::animator)
        .Field("animatorOnBool", &RhythmTrap::animatorOnBool);
}

// The toggle reports changes only, so the resting state has to be applied directly here; otherwise
// the views and colliders would keep whatever the scene gave them until the first change.
void RhythmTrap::Created() {
    RhythmToggle::Created();
    TurnOff();
}

void RhythmTrap::TurnOn() { Show(true, onSound); }

void RhythmTrap::TurnOff() { Show(false, offSound); }

void RhythmTrap::Show(bool on, const std::string& sound) {
    if (!sound.empty())
        if (SoundEffects* effects = SoundEffects::instance()) effects->PlaySound(sound, transform().position());
    if (GameObject* harmful = collider.get()) {
        const int layer = on ? Layers::ENEMY() : Layers::DEFAULT();
        // A negative layer is not applied, and the object then keeps its present layer while its
        // colliders are still switched.
        if (layer >= 0) harmful->SetLayer(layer);
        // The hero's contact sphere meets the Default layer too (coins, chests): lowered spikes take their colliders
        // out of the world, so that only raised ones touch him, and spikes that rise under him meet him at once.
        std::vector<Collider*> colliders;
        harmful->GetComponents(colliders);
        for (Collider* c : colliders) c->SetEnabled(on);
    }
    if (GameObject* view = onView.get()) view->SetActive(on);
    if (GameObject* view = offView.get()) view->SetActive(!on);
    if (Animator* animation = animator.get(); animation && !animatorOnBool.empty())
        animation->SetBool(animatorOnBool, on);
}
