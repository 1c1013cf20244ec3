#pragma once
// One silent tempo track of the rhythm clock: it counts beats from scaled frame time alone, for a length in beats,
// once, a number of times or endlessly. It raises onStep every frame until it completes, with 0 beats while the
// clock has not given it a rate yet.

#include "platform/core/event.h"
#include "platform/scene/component.h"

class RhythmPlayer : public Component {
public:
    static void Describe(Type<RhythmPlayer>& type);

    /// Sets the rate; nothing else.
    void Play(float rate) { beatsPerSecond = rate; }
    /// Beat 0, not started, not complete; the rate and loop count stay.
    void Reset();
    /// The track stops counting and raises nothing more.
    void SetComplete() { complete = true; }
    void Step(float beats);

    bool isPlaying() const { return started && !complete; }
    bool isComplete() const { return complete; }
    bool hasStarted() const { return started; }

    void Frame() override;

    float beatDuration = 0;
    /// Further passes after this one; negative is endless.
    int loopCount = 0;
    Event<float> onStep;
    Event<> onStart, onLoop, onComplete;
    float beat = 0;
    bool started = false;
    bool complete = false;
    bool loopToggle = false;
    float beatsPerSecond = 0;
};
