#pragma once
// A board piece whose health lives in a HasHealth on the same object: the base of the player, the enemies and the
// gates. It hears its own health's changes and death before anyone else does.

#include "board/piece.h"
#include "platform/core/ref.h"

class HasHealth;
class HealthEffector;

class HasHealthPiece : public Piece {
public:
    static void Describe(Type<HasHealthPiece>& type);

    /// The HasHealth of the same object, found when the object is created; null (and an error logged) without one.
    HasHealth* hasHealth() const;

    /// Kills the piece's health with this killer, direction set; does nothing without health.
    void Kill(HealthEffector* killer);

    void Created() override;

protected:
    virtual void OnHealthEffected(HealthEffector* effector, int amount);
    virtual void OnKilled(HealthEffector* killer);

private:
    Ref<HasHealth> hasHealth_;
};
