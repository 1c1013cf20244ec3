#pragma once
// Stuck: the hero sinks into the ground where it stands and may leave only by breaking free. A move while the
// sinking is still shallow breaks free; a move once it is deep is refused and pops the hero up to sink again, so a
// quick second try gets out. A dash, a teleport or slow motion frees the hero through Complete.

#include "foundation/core/index.h"
#include "foundation/tween/tween.h"
#include "run/buffs/buff.h"

class StuckDebuff : public Buff {
public:
    static void Describe(Type<StuckDebuff>& type);

    /// Breaking free needs the sinking's eased progress below this.
    static constexpr float BREAK_FREE_PROGRESS = 0.6f;

    float sinkDistance = 0.25f;
    float sinkDuration = 2;
    /// The sinking; kept by the default clock after it ends so that a refused move can restart it.
    LumoTween::TweenPtr tween;

    void Use(Player* onPlayer) override;
    /// Sets the sinking to `progress` of its time (a sticky trap that stops a hop half way sets 0.2).
    void SetProgress(float progress);
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    bool AllowMove(Index2 delta);
    void Leave();
};
