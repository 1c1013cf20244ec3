#pragma once
// A judged beat: a beat the player is meant to hit. It is announced a lead-in before its exact time, and judged once,
// a hit or a miss: when something activates it (a contact through CollisionBeatActivator), or at the end of its
// window when nothing did. A beat is a hit within hitAccuracy beats of its exact time, the edge included. Judged
// beats report through events shared by all of them. Its count runs in the owning sequence's beats, from minus the
// lead-in.

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

class Beat : public Component {
public:
    static void Describe(Type<Beat>& type);

    static inline Event<Beat&> OnLeadIn, OnExact, OnHit, OnMiss;

    virtual void Initialize(float leadIn);
    void SongStep(float beatDelta);
    /// Judges the beat now, once.
    void activate();
    float offByBeats(float at) const;
    /// By the objects' names read as numbers; 0 (equal), with an error logged, when either is not a number.
    virtual int CompareTo(const Beat& other) const;

    /// Activates the beat's object and raises OnLeadIn.
    virtual void LeadIn();
    virtual void Exact() { OnExact.Raise(*this); }
    virtual void Hit() { OnHit.Raise(*this); }
    virtual void Miss() { OnMiss.Raise(*this); }

    /// Half width of the hit window, in beats.
    float hitAccuracy = 0.5f;
    /// The exact time, in the sequence's beats from the end of its lead-in.
    float beat = 0;
    float currentBeat = 0;
    float leadIn = 0;
    bool activated = false;
};

/// Activates the judged beat of whatever touches its trigger, when that object also carries a component of the
/// type named by componentName.
class CollisionBeatActivator : public Component {
public:
    static void Describe(Type<CollisionBeatActivator>& type);

    void TriggerEntered(Collider& other) override;

    std::string componentName;
};
