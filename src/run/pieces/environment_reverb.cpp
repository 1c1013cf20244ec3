/*
 * Matches the echo to the part of the level the player stands in. Each finished move looks up the
 * level at the player's row, and a change of environment starts a fade of one mixer parameter
 * towards that environment's level. The last environment is remembered, so moves within it leave a
 * running fade alone. Destruction ends the fade and silences the echo.
 */
#include "run/pieces/environment_reverb.h"

#include <algorithm>
#include <optional>

#include "board/game_board.h"
#include "board/level/level_v2.h"
#include "board/view/game_board_view.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/value_updater.h"
#include "platform/audio/audio_engine.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/type.h"
#include "run/pieces/move_effectors.h"
#include "run/player/player.h"

void EnvironmentReverb::Describe(Type<EnvironmentReverb>& type) {
    type.Base<Piece>()
        .Field("boardView", &EnvironmentReverb::boardView)
        .Field("mixer", &EnvironmentReverb::mixer)
        .Property("environment", [](const EnvironmentReverb& r) { return r.environment; })
        .Property("previousEnvironment", [](const EnvironmentReverb& r) { return r.previousEnvironment; });
}

float EnvironmentReverb::TargetVolume(float reverb) {
    // The ease rises fast at first: a reverb of 0.5 becomes 0.875 and gives -10, while 0 gives -80
    // and 1 gives 0.
    const float t = std::clamp(EaseFunctions::easeOutCubic(reverb), 0.0f, 1.0f);
    return -80 + 80 * t;
}

AudioMixer* EnvironmentReverb::activeMixer() const {
    // A mixer set on the piece takes precedence over the audio engine's own.
    if (mixer) return mixer.get();
    return AudioEngine::Current().mixer().get();
}

void EnvironmentReverb::Started() {
    Piece::Started();
    // No valid environment has this index, so the first finished move counts as a change.
    previousEnvironment = -1;
    if (Player* player = RunPlayer()) {
        player->onMoveEnd.Add(this, &EnvironmentReverb::OnMoveEnd);
        subscribed_ = player;
    }
}

void EnvironmentReverb::OnMoveEnd() {
    GameBoard* shared = board();
    Piece* hero = Piece::player();
    if (!shared || !hero) return;
    const LevelV2* level = shared->GetLevelAtRow(hero->index.y);
    if (!level) return;
    environment = level->environmentType;
    if (environment == previousEnvironment) return;
    FadeTo(environment);
    previousEnvironment = environment;
}

void EnvironmentReverb::FadeTo(int environmentIndex) {
    // Two running fades would write the same parameter against each other.
    if (tween) tween->Stop(false);
    const GameBoardView* view = boardView.get();
    // An index outside the view's list leaves the echo at its present level.
    if (!view || environmentIndex < 0 || environmentIndex >= static_cast<int>(view->environments.size())) return;
    const float target = TargetVolume(view->environments[static_cast<size_t>(environmentIndex)].reverb);
    AudioMixer* fading = activeMixer();
    // A mixer without the parameter has no echo to fade.
    const std::optional<float> current = fading ? fading->GetFloat(reverbVolumeParam) : std::nullopt;
    if (!current) return;
    // Starting from the mixer's present value lets a fade cut short carry on without a jump.
    const float from = *current;
    // The fade must not keep the mixer alive; once the mixer is gone, the updates do nothing.
    std::weak_ptr<AudioMixer> weak = fading->weak_from_this();
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(from, target, [weak](float value) {
        if (auto held = weak.lock()) held->SetFloat(reverbVolumeParam, value);
    });
    tween = LumoTween::Tween::Make(updater, transitionTime);
}

void EnvironmentReverb::Destroyed() {
    if (auto* player = dynamic_cast<Player*>(subscribed_.get()))
        player->onMoveEnd.Remove(this, &EnvironmentReverb::OnMoveEnd);
    // Stopped before the reset below, or the next update would overwrite it.
    if (tween) tween->Stop(false);
    // The mixer can outlive this piece, so the echo is put back to its lowest level, the same as
    // for a reverb of 0.
    if (AudioMixer* fading = activeMixer(); fading && fading->GetFloat(reverbVolumeParam))
        fading->SetFloat(reverbVolumeParam, -80);
}
