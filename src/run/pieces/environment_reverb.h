#pragma once
// A board piece that gives each place its echo: after every hop it looks up the environment of the level under the
// player and, when that differs from the last one, fades the mixer's "reverb volume" to the environment's reverb over
// one unit of the default clock. Reverb r (0..1) maps to -80 dB at 0 and 0 dB at 1 along an ease-out cubic.

#include <memory>

#include "board/piece.h"
#include "foundation/tween/tween.h"
#include "platform/core/ref.h"

class AudioMixer;
class GameBoardView;

class EnvironmentReverb : public Piece {
public:
    static void Describe(Type<EnvironmentReverb>& type);

    static constexpr const char* reverbVolumeParam = "reverb volume";
    static constexpr float transitionTime = 1.0f;

    Ref<GameBoardView> boardView;
    /// The mixer whose exposed parameter is faded; the active one when unset.
    std::shared_ptr<AudioMixer> mixer;

    LumoTween::TweenPtr tween;
    int environment = 0;
    int previousEnvironment = -1;

    /// The level, in dB, that a reverb amount fades to.
    static float TargetVolume(float reverb);
    void FadeTo(int environmentIndex);

    void Started() override;
    void Destroyed() override;

private:
    void OnMoveEnd();
    AudioMixer* activeMixer() const;
    Ref<Piece> subscribed_;
};
