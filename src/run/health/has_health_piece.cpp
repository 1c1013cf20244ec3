#include "run/health/has_health_piece.h"

#include "run/health/has_health.h"

void HasHealthPiece::Created() {}

void HasHealthPiece::OnHealthEffected(HealthEffector*, int) {}

void HasHealthPiece::OnKilled(HealthEffector*) {}

HasHealth* HasHealthPiece::hasHealth() const { return hasHealth_.get(); }
