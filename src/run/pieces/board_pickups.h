#pragma once
// The small rewards and helpers that stand on the board: the coin that shows and pays more during the coin buff, the
// health pick-up with its counts, the marker that refills the life bar when the player reaches it, and the key.

#include "board/piece.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Currency;

/// Gold on the board: its currency pays `amount`, or `amountBuffed` while the player has the coin buff.
class Coin : public Piece {
public:
    static void Describe(Type<Coin>& type);

    Ref<GameObject> view;
    Ref<GameObject> buffedView;
    Ref<Currency> currency;
    int amount = 1;
    int amountBuffed = 5;

    void Frame() override;
};

class HealthPickup : public Piece {
public:
    static void Describe(Type<HealthPickup>& type);

    /// Live health pick-ups.
    static inline int currentCount = 0;
    /// Health pick-ups started since the application started.
    static inline int numSpawned = 0;

    void Started() override;
    void Destroyed() override;

private:
    bool counted_ = false;
};

/// Refills the player's life bar when anything enters its trigger, and goes.
class LifebarRateResetter : public Piece {
public:
    static void Describe(Type<LifebarRateResetter>& type);
    void TriggerEntered(Collider& other) override;
};

/// A key on the board (named apart from the keyboard's keys); nothing in the game lays one yet.
class KeyPickup : public Component {
public:
    static void Describe(Type<KeyPickup>& type);

    int amount = 1;
    bool taken() const { return taken_; }
    /// The amount the first time, 0 afterwards.
    int Take();

private:
    bool taken_ = false;
};

/// Refills the shared player's life bar, when there is a player with one.
void RefillPlayerLifebar();
