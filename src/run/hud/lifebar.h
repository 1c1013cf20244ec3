#pragma once
// The run's life bar: it drains faster as a level goes on and as the difficulty grows, refills with every kill, and
// kills the player when it runs dry. A beating heart and a flash warn when it runs low; poison makes it drain faster.

#include "platform/core/event.h"
#include "platform/scene/component.h"

class Enemy;
class HealthEffector;

class Lifebar : public Component {
public:
    static void Describe(Type<Lifebar>& type);

    /// Drain per second at the start and at the end of a level, and added per difficulty level.
    float minRate = -0.07f;
    float maxRate = -0.15f;
    float ratePerDifficulty = -0.01f;
    float poisonedRateMultiplier = 1.5f;
    /// Poison stacks, written by the poison debuff.
    int poisoned = 0;

    /// The bar ran dry.
    Event<> onDepletion;

    /// The target fill, 0..1.
    float progress() const;
    bool depleted() const { return progress() == 0; }
    bool isWarning() const;
    bool isPoisoned() const { return poisoned > 0; }
    /// The current drain, negative while draining.
    float rate() const;
    float amountPerKill() const;

    void AddAmount(float amount);
    void SetAmount(float amount);
    /// Fills up completely, with the big-gain effects.
    void Refill();
    /// The gain of one kill.
    void OnKill(Enemy* enemy, HealthEffector* killer);
    /// Freezes at the player's death.
    void OnPlayerKilled();

    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    int level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    float levelProgress() const { return levelProgress_; }
    void SetLevelProgress(float progress) { levelProgress_ = progress; }

private:
    bool paused_ = false;
    int level_ = 0;
    float levelProgress_ = 0;
};
