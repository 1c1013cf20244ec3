#pragma once
// The run's score and kill-streak counters: the score follows the player's points every frame, the streak changes
// with the player's streak event and pulses when the streak is broken.

#include <cstdint>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Player;
class Text;
class TransformPulser;

class ScoreView : public Component {
public:
    static void Describe(Type<ScoreView>& type);

    Ref<Text> text;
    Ref<Text> killStreakText;
    Ref<TransformPulser> killStreakPulse;
    /// The last score shown.
    std::int64_t score = 0;

    Player* player() const;
    /// Binds the run's player; the run scene calls it when it has made the player.
    void SetPlayer(Player* player);
    void OnKillStreakChange();

    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    Ref<Player> player_;
};
