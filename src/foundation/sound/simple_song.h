#pragma once
// A song: the beat sequences on its object and below, stepped with the music clock's beats while the music's tracks
// drive that clock; while the clock runs on frame time the song stands still. It joins the clock when made and
// leaves it when every sequence is complete.

#include <vector>

#include "foundation/sound/simple_beat_sequence.h"
#include "foundation/sound/simple_music_stepper.h"

class SimpleSong : public Component, public Steppable {
public:
    static void Describe(Type<SimpleSong>& type);

    void Step(float deltaBeat) override;
    /// Every sequence is complete (a song without sequences is).
    bool IsComplete() const override;
    bool dontRemoveOnLoad() const override { return dontRemoveOnLoad_; }
    void SetDontRemoveOnLoad(bool keep) override { dontRemoveOnLoad_ = keep; }

    void Created() override;

    Ref<SimpleMusicStepper> stepper;
    std::vector<Ref<SimpleBeatSequence>> beatSequences;

private:
    bool dontRemoveOnLoad_ = false;
};
