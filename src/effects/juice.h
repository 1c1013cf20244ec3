#pragma once
// The run's kill feedback, on the object tagged "juice": when the player kills an enemy (or a piece of the board asks
// for it) the camera shakes, the game slows for a moment and the camera is kicked back against the player's facing.
// The strong form shakes and kicks three times as hard. The player's next hop cuts all three short.

#include <string_view>

#include "foundation/core/index.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Enemy;
class HealthEffector;
class Kickback;
class Player;
class Shaker;
class TimeDilation;

class Juice : public Component {
public:
    static void Describe(Type<Juice>& type);

    static constexpr std::string_view TAG = "juice";

    /// Default-clock time of the camera shake, and its starting strength.
    float shakeDuration = 0.25f;
    float amount = 0.25f;
    /// Length of the camera's recoil, in world units.
    float kickbackAmount = 0.5f;
    /// Real seconds of the slow-down, and the time scale it starts at.
    float dilateDuration = 1;
    float minTimeScale = 0.5f;
    Ref<Shaker> cameraShaker;
    Ref<TimeDilation> timeDilation;
    Ref<Kickback> kickback;

    /// The Juice of the object tagged "juice", looked up at every call; null without one.
    static Juice* instance();
    /// KickShake on the scene's Juice, when there is one.
    static void FireKickShake(bool isBoss);

    Player* player() const;
    /// Binds the run's player: its hops cut the feedback short.
    void SetPlayer(Player* player);

    void KickShake(bool isBoss);
    void KickShakeAction() { KickShake(false); }
    /// Feedback for kills made by the player itself.
    void OnKill(Enemy* enemy, HealthEffector* killer);
    void OnPlayerMoveStart(Index2 delta);

    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    Ref<Player> player_;
};
