#pragma once
// The blood of the run: a particle burst where an enemy dies, pointing along the killing blow (straight up without a
// killer), and a fountain from the player at its death, except when it fell into a hole. The run scene binds the
// player once it has made it.

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Enemy;
class HealthEffector;
class ParticleSystem;
class Player;

class DeathBlood : public Component {
public:
    static void Describe(Type<DeathBlood>& type);

    Ref<ParticleSystem> particles;

    Player* player() const;
    void SetPlayer(Player* player);
    /// The blood setting: switches the blood object on or off.
    void OnBloodSet(bool on);
    /// The settings panel's blood-setting event, which the panel (on a floor above the run) hands down when it is
    /// made; each death blood listens to it from its start.
    static inline Event<bool>* bloodSetting = nullptr;

    void OnEnemyKilled(Enemy* enemy, HealthEffector* killer);
    void OnPlayerKilled(HealthEffector* killer);

    void Started() override;
    void Destroyed() override;

private:
    void Subscribe();
    void Unsubscribe();

    Ref<Player> player_;
    Ref<Player> subscribed_;
    bool started_ = false;
    Event<bool>* listenedSetting_ = nullptr;
};
