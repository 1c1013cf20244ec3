#pragma once
// A beat marker: raises onBeat when the beats stepped into it pass its beat number, which is its object's name ("3",
// "3.5"). The window of one step is closed at its start and open at its end, so a marker fires in the step that
// starts at or before its beat and ends after it, never in a step of 0, and once per pass until it is rewound. A
// disabled marker counts on but does not fire. Beat lists and beat sequences step their markers.

#include "platform/core/event.h"
#include "platform/scene/component.h"

class SimpleBeat : public Component {
public:
    static void Describe(Type<SimpleBeat>& type);

    /// Reads the beat number from the object's name. Throws std::runtime_error when the name is not a number.
    void Initialize();
    void Step(float deltaBeat);
    virtual void OnBeat() { onBeat.Raise(*this); }
    /// Counts from 0 again.
    virtual void Restart() { currentBeat = 0; }
    /// Ascending beat order: negative, 0 or positive.
    int CompareTo(const SimpleBeat& other) const;

    float beatsRemaining() const { return beat - currentBeat; }

    void Destroyed() override { onBeat.Clear(); }

    /// Beats stepped since the marker was last rewound.
    float currentBeat = 0;
    /// The beat number.
    float beat = 0;
    Event<SimpleBeat&> onBeat;
};

/// A marker with an animation's names for content; it behaves as a plain marker.
class BeatAnimation : public SimpleBeat {
public:
    static void Describe(Type<BeatAnimation>& type);

    std::string clip, toggleClip;
    float duration = 1;
};

/// Switches one component on or off when a marker fires.
class BeatSetEnabled : public Component {
public:
    static void Describe(Type<BeatSetEnabled>& type);

    void Started() override;

    Ref<SimpleBeat> beat;
    Ref<Component> component;
    /// The state to set.
    bool setEnabled = false;
};
