#pragma once
// The gates that open one place of the board onto the next. Every gate refills the player's life bar completely: the
// castle and cemetery gates when their health is killed, the forest's wooden gate at every blow it takes, the
// desert's rope bridge when the player first reaches it (the bridge then falls, its animation calling the events
// below).

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "run/enemies/enemy.h"
#include "run/health/has_health_piece.h"

class Animation;
class AudioSource;

class CastleEntrance : public HasHealthPiece {
public:
    static void Describe(Type<CastleEntrance>& type);
    Ref<Animation> openAnimation;
    Ref<AudioSource> sound;

protected:
    void OnKilled(HealthEffector* killer) override;
};

class CastleExit : public HasHealthPiece {
public:
    static void Describe(Type<CastleExit>& type);
    Ref<AudioSource> sound;
    std::vector<Ref<GameObject>> turnOffObjects;
    std::vector<Ref<GameObject>> turnOnObjects;

protected:
    void OnKilled(HealthEffector* killer) override;
};

class CemeteryEntrance : public HasHealthPiece {
public:
    static void Describe(Type<CemeteryEntrance>& type);
    Ref<Animation> openAnimation;

protected:
    void OnKilled(HealthEffector* killer) override;
};

/// The wooden gate: an enemy that breaks a little at every blow, refilling the life bar each time.
class ForestEntrance : public Enemy {
public:
    static void Describe(Type<ForestEntrance>& type);

protected:
    /// A change of 0 is ignored entirely.
    void OnHealthEffected(HealthEffector* effector, int amount) override;
};

class DesertEntrance : public Piece {
public:
    static void Describe(Type<DesertEntrance>& type);
    Ref<Animation> bridge;
    bool triggered = false;
    /// The first contact of the player's body: refill, then the bridge falls. Later contacts do nothing.
    void TriggerEntered(Collider& other) override;
};

/// Called by events of the falling bridge's animation.
class DesertEntranceAnimationEvents : public Component {
public:
    static void Describe(Type<DesertEntranceAnimationEvents>& type);
    Ref<GameObject> hole;
    Ref<AudioSource> ropeStretchSound;

    void OnAnimationStart();
    void OnPlankFall();
    void OnBridgeCollapse();
};
