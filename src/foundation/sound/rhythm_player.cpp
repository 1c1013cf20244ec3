/*
 * Turns frame time into beats, splitting a frame that crosses the end of a pass so that onStep
 * reports the beats before and after the end separately. Frame does the timing, and Step adds the
 * beats and raises the start and step events.
 */
#include "foundation/sound/rhythm_player.h"

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void RhythmPlayer::Describe(Type<RhythmPlayer>& type) {
    type.Base<Component>()
        .Field("beatDuration", &RhythmPlayer::beatDuration)
        .Field("loopCount", &RhythmPlayer::loopCount)
        .Field("beat", &RhythmPlayer::beat)
        .Field("started", &RhythmPlayer::started)
        .Field("complete", &RhythmPlayer::complete)
        .Field("beatsPerSecond", &RhythmPlayer::beatsPerSecond)
        .Property("isPlaying", &RhythmPlayer::isPlaying)
        .Action("Reset", &RhythmPlayer::Reset)
        .Action("SetComplete", &RhythmPlayer::SetComplete);
}

void RhythmPlayer::Reset() {
    beat = 0;
    started = complete = false;
}

void RhythmPlayer::Step(float beats) {
    beat += beats;
    // A step of 0 beats leaves the track unstarted, so onStart waits for the first real advance.
    if (beat > 0 && !started) {
        started = true;
        onStart.Raise();
    }
    onStep.Raise(beats);
}

void RhythmPlayer::Frame() {
    if (complete) return;
    const float s = Time::deltaTime() * beatsPerSecond;
    if (beat + s <= beatDuration) {
        Step(s);
        return;
    }
    // With beatDuration 8, beat 7.75 and s 0.5, the old pass gets 0.25 and the new one the other
    // 0.25.
    const float toEnd = beatDuration - beat;
    Step(toEnd);
    if (loopCount != 0) {
        if (loopCount > 0) --loopCount;
        beat = 0;
        Step(s - toEnd);
        onLoop.Raise();
    } else {
        complete = true;
        onComplete.Raise();
    }
}
