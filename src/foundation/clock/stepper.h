#pragma once
// A clock: a list of steppables that it advances by its own time once per frame (or per physics step). A clock is
// itself steppable, so clocks nest: a clock listed in another runs in that one's time, times its own time scale. The
// music and rhythm clocks derive from it and count beats instead of seconds, converting with SecondsToStepperTime
// and StepperTimeToSeconds.
//
// The default clock is the Stepper on the object tagged "default stepper": every tween and timer that is not given
// a clock runs on it, and at every scene start it drops the steppables that do not ask to survive.
//
// Order of one step: the fast-forward bookkeeping, the removals scheduled since the last step, then every entry in
// list order, entries added during the walk included. A complete entry is not stepped; it is scheduled for removal
// and leaves at the start of the next step, unless it is retained. Removing entries in the middle of a walk only
// marks them, so no entry is skipped and none is freed while the walk may still reach it.

#include <string_view>
#include <vector>

#include "foundation/clock/steppable.h"
#include "platform/scene/component.h"

class Stepper : public Component, public Steppable {
public:
    static constexpr std::string_view DEFAULT_STEPPER_NAME = "default stepper";

    static void Describe(Type<Stepper>& type);

    /// The default clock: found by its tag on first use, and again after it has gone. Logs an error and gives null
    /// when there is none.
    static Stepper* defaultStepper();
    /// Whether a default clock has been found and is still alive; it does not look one up.
    static bool stepperExists();

    /// Appends a steppable, which is stepped in this same pass when the clock is stepping now. No duplicate check.
    void Add(SteppableRef steppable);
    /// Keeps the steppable's entries listed and stepped after it completes, so a finished tween can be reset and run
    /// again. It applies to the entries listed now, and ends when they leave the list.
    void RetainAfterComplete(const Steppable& steppable);
    /// Removes the steppable's first entry at the start of the next step.
    void ScheduleRemoval(SteppableRef steppable);
    /// Removes every entry of the steppable at once; one that only this clock held is freed.
    void RemoveImmediately(const Steppable& steppable);
    /// Removes at once every entry that does not ask to survive a scene change.
    void RemoveNonPersistentSteppables();

    /// One step of `seconds` (times this clock's time scale). Music clocks replace it.
    void Step(float seconds) override;
    /// One step, the common core of every clock; with `ignoreTimeScale` this clock's time scale is not applied.
    void Step(float seconds, bool ignoreTimeScale);
    /// Conversions between seconds and this clock's time; a plain clock counts seconds.
    virtual float SecondsToStepperTime(float seconds) const { return seconds; }
    virtual float StepperTimeToSeconds(float time) const { return time; }

    bool IsComplete() const final { return false; }
    bool dontRemoveOnLoad() const override { return dontRemoveOnLoad_; }
    void SetDontRemoveOnLoad(bool keep) override { dontRemoveOnLoad_ = keep; }

    /// Number of entries listed.
    float count() const { return static_cast<float>(entries_.size() - removed_); }
    /// Enabled and on an active object.
    bool isRunning() const { return isActiveAndEnabled(); }
    bool fastForwarding() const { return fastForwardTo > 0; }

    void Frame() override;
    void PhysicsStep() override;
    /// Ends one subscription of the scene-start purge. The music, rhythm and real-time clocks replace this.
    void Destroyed() override;

    /// Multiplies every step of this clock.
    float timeScale = 1;
    /// Steps every physics step instead of every frame.
    bool fixedUpdate = false;
    /// When false the clock never steps itself; its owner calls Step.
    bool autoStep = true;
    /// While above 0 the game runs at time scale 10 until this many seconds of scaled game time have passed.
    float fastForwardTo = 0;
    /// Steps by unscaled frame time, so the clock keeps running while the game is paused or slowed.
    bool ignoreGlobalTimescale = false;

protected:
    /// The time of one self-step: the frame's (or physics step's), unscaled when asked.
    float SelfStepSeconds() const;

private:
    enum class State : unsigned char { Listed, Scheduled, Removed };
    struct Entry {
        SteppableRef steppable;
        bool retained = false;
        State state = State::Listed;
    };

    static void PurgeDefault();
    void MarkRemoved(Entry& entry);
    /// Frees the entries marked removed, when no walk is under way.
    void Compact();

    std::vector<Entry> entries_;
    std::vector<SteppableRef> toRemove_;  // removals asked for by callers since the last step
    size_t removed_ = 0;                  // entries marked removed, not yet freed
    size_t scheduled_ = 0;                // entries found complete, to leave at the next step
    int walking_ = 0;                     // walks of this clock under way
    bool dontRemoveOnLoad_ = false;
};
