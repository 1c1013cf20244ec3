#pragma once
// A trigger volume that trails the player a few rows behind and destroys what it meets, so that what the player has
// left behind goes and the number of live objects stays level however far the run goes. It takes away the whole
// board piece or scenery piece that a collider belongs to, not only the part carrying the collider.

#include "platform/scene/component.h"

class Destroyer : public Component {
public:
    static void Describe(Type<Destroyer>& type);

    /// Rows behind the shared player at which the volume stands; it does not follow at all when below 0. The volume
    /// must be deeper than the furthest the player goes in one frame, since contacts are not swept.
    float rowsBehind = 6;
    float cellSize = 3;

    /// The object that goes when this one's collider meets the volume: its nearest ancestor (itself included) that
    /// is a board piece, a scenery piece or a transition; else the object itself.
    static GameObject& Victim(GameObject& touched);

    void Started() override;
    void Frame() override;
    /// Destroys the victim of what entered, when it lies more than two rows behind the player.
    void TriggerEntered(Collider& other) override;

private:
    void Follow();
};
