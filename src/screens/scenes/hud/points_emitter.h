#pragma once
// The pools of floating numbers of the run: points rise from each collected points pick-up along the kill's
// direction, sized and coloured by the combo (red and larger when critical); gold and keys rise straight up at full
// size. Numbers taken from the pool fly under the canvas and come back, deactivated, when their drift ends.

#include "foundation/core/prefab_pool.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "screens/scenes/hud/points_text.h"

class Player;
class RectTransform;

class PointsEmitter : public PrefabPool<PointsText> {
public:
    static void Describe(Type<PointsEmitter>& type);

    Color colorMin{1, 1, 1, 1};
    Color colorMax{0, 1, 0, 1};
    Color colorCrit{1, 0, 0, 1};
    float minScale = 1;
    float maxScale = 1.4f;
    /// Scale factor of a critical number: a scene value, none (0) until the scene sets it.
    float critScale = 0;
    /// Where live numbers are placed.
    Ref<GameObject> pointsCanvas;

    Player* player() const;
    /// Binds the run's player: the emitter hears its collected points.
    virtual void SetPlayer(Player* player);

    void Emit(int points, Vec3 position, Vec3 direction, bool crit);
    /// Raises a number from the emitter's own position, straight up, for scripts and content.
    void Show(int points);

    void Destroyed() override;

protected:
    /// The fraction, 0..1, that sets the size and colour of a number: the player's combo.
    virtual float level() const;
    /// Takes a number, places it and plays it; `fraction` is the combo level that sets size and colour.
    PointsText& Launch(int amount, Vec3 position, Vec3 direction, bool crit, float fraction);

    Ref<Player> player_;
};

class CoinTextEmitter : public PointsEmitter {
public:
    static void Describe(Type<CoinTextEmitter>& type);

    /// Binds the run's player: the emitter hears its collected gold.
    void SetPlayer(Player* player) override;
    void Emit(int amount, Vec3 position, bool crit);

    void Destroyed() override;

protected:
    /// Gold and keys always show at full size and colour.
    float level() const override { return 1; }
    virtual void Unsubscribe();
};

class KeyTextEmitter : public CoinTextEmitter {
public:
    static void Describe(Type<KeyTextEmitter>& type);

    void SetPlayer(Player* player) override;
    void OnCollectKey(int amount, Vec3 position) { Emit(amount, position, false); }

protected:
    void Unsubscribe() override;
};
