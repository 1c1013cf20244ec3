#pragma once
// What can be killed on the board: the player, enemies, pick-ups, chests, gates and projectiles. A kill happens once:
// it marks the object, picks the direction in which its voxels fly, plays its sound, may destroy the object after a
// delay, and is announced to the object's own listeners, then to everyone through `onAnyKilled`. Category tags
// ("bandit", "gravestone", "whisp") let challenges and collectors tell kinds of victims apart.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class HealthEffector;
class Piece;
class VoxelParticles;

class Killable : public Component {
public:
    static void Describe(Type<Killable>& type);

    /// The scene in which nothing releases kill particles.
    static constexpr std::string_view levelEditorScene = "level editor";

    /// Played at the object's position when it dies.
    std::string killedSound;
    /// Released along killedDirection when the dead object is destroyed.
    Ref<VoxelParticles> killedParticles;
    bool emitDirectionFromKiller = true;
    /// Seconds of game time from the kill to the object's destruction; below 0 keeps the object.
    float destroyAfterTime = 0;
    /// The piece whose cell the board empties at the death; the piece on the same object when unset.
    Ref<Piece> piece;
    /// The category tags, set in content.
    std::vector<std::string> categories;

    /// Raised once, at death, with the killer (or null).
    Event<HealthEffector*> onKilled;
    /// Raised for every kill, after the object's own event, with the killed object and its killer (or null).
    static inline Event<Killable*, HealthEffector*> onAnyKilled;

    bool killed = false;
    /// Where the kill particles fly; others may set it before a kill without direction.
    Vec3 killedDirection{0, 0, 0};

    /// Kills once; a second call does nothing. With setDirection the direction comes from the killer, or from the
    /// object's facing.
    virtual void Kill(HealthEffector* killer, bool setDirection);

    /// Whether the tags hold exactly this text.
    bool HasCategory(std::string_view category) const;

    /// The direction a kill by this killer points: the player's facing one physics step ago when the killer is the
    /// player, else the killer's forward axis.
    static Vec3 GetKillerDirection(const HealthEffector& killer);

    void Destroyed() override;
};
