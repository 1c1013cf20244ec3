#pragma once
// The results of a made-up run, for test scenes and the developer: books the run into the saved state as a death
// would (best scores, experience with the boosts' share) and plays the results screen with it. It stands in for the
// run scene's death steps, which make the same calls in the same order.

#include <cstdint>
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class BoostPanelSimple;
class GameObject;
class HighScoreBreakdown;
class StatsBreakdown;

class ResultsPreview : public Component {
public:
    static void Describe(Type<ResultsPreview>& type);

    Ref<StatsBreakdown> statsBreakdown;
    Ref<BoostPanelSimple> boostPanel;
    Ref<HighScoreBreakdown> highScores;
    /// The best-scores panel's object, shown when the save held bests before the run.
    Ref<GameObject> highScoresPanel;

    std::int64_t points = 0;
    std::int32_t coins = 0;
    std::int32_t distance = 0;
    std::int32_t bestKillStreak = 0;
    std::int32_t chestsCollected = 0;
    /// An experience boost added to the save before the run is booked; none while the multiplier is 0.
    float xpBoostMultiplier = 0;
    float xpBoostMinutes = 0;

    /// Books the run and sets up the screen (the run scene's death step).
    void Book();
    /// Plays the screen (the run scene's results step).
    void Play();
    /// Makes a card from the template of that name and queues it on the card panel, as its caller would.
    void QueueCard(std::string templateName);
};
