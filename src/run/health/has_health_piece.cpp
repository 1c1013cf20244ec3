/*
 * Links a board piece to the HasHealth beside it: creation looks it up and subscribes two virtual
 * hooks, which do nothing here, so a subclass overrides just those it needs.
 */
#include "run/health/has_health_piece.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/health/has_health.h"

void HasHealthPiece::Describe(Type<HasHealthPiece>& type) { type.Base<Piece>(); }

void HasHealthPiece::Created() {
    Piece::Created();
    HasHealth* health = GetComponent<HasHealth>();
    hasHealth_ = health;
    if (!health) {
        Log::Error(gameObject().name + " is a HasHealthPiece but does not have a HasHealth component");
        return;
    }
    // Subscribed at creation, so the piece hears its own health before any system that subscribes later.
    health->onHealthEffected.Add(this, &HasHealthPiece::OnHealthEffected);
    health->onKilled.Add(this, &HasHealthPiece::OnKilled);
}

void HasHealthPiece::Kill(HealthEffector* killer) {
    // Killing does not lower the health number, so a piece killed this way can still report health
    // above 0.
    if (HasHealth* health = hasHealth_.get()) health->Kill(killer, true);
}

void HasHealthPiece::OnHealthEffected(HealthEffector*, int) {}

void HasHealthPiece::OnKilled(HealthEffector*) {}

HasHealth* HasHealthPiece::hasHealth() const { return hasHealth_.get(); }
