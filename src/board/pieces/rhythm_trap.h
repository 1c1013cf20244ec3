#pragma once
// Traps that follow the music: a rhythm toggle switches on and off with the markers of the scene's one beat list,
// reading an 8-step pattern (one flag per beat 0..7). The beat list hangs on a silent rhythm track, so the traps keep
// going when the music is off. A rhythm trap is harmless while off (its colliders switched off, on the Default layer)
// and puts its collider on the enemy layer while on.

#include <string>
#include <vector>

#include "foundation/core/toggler.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Animator;
class BeatList;
class SimpleBeat;

class RhythmToggle : public Component {
public:
    static void Describe(Type<RhythmToggle>& type);

    /// One flag per step of the pattern, beat 0 first.
    std::vector<bool> onBeats = std::vector<bool>(8, false);
    /// On while the trap is harmful; its handlers call TurnOn and TurnOff on changes only.
    Toggler toggle;

    /// The beat list shared by every toggle; found by the tag "beat list" when missing.
    static BeatList* beatList();
    static void SetBeatList(BeatList* list);

    /// Switches off (turning off when it was on) and takes the pattern.
    void SetBeats(const std::vector<bool>& beats);
    /// Sets the toggle to the pattern's flag at the marker's beat; a beat outside the pattern changes nothing.
    void OnBeat(SimpleBeat& beat);

    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;

    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    static inline Ref<BeatList> beatList_;
    bool listening_ = false;
};

class RhythmTrap : public RhythmToggle {
public:
    static void Describe(Type<RhythmTrap>& type);

    Ref<GameObject> onView;
    Ref<GameObject> offView;
    std::string onSound;
    std::string offSound;
    /// The object holding the harmful collider; on the "enemy" layer while on, "Default" while off.
    Ref<GameObject> collider;
    Ref<Animator> animator;
    std::string animatorOnBool;

    void TurnOn() override;
    void TurnOff() override;
    void Created() override;

private:
    void Show(bool on, const std::string& sound);
};
