// Weak stand-ins for the members of the player, currency, life bar and health classes that the board's pieces call
// but that are defined with those classes. They let the pieces link before those definitions exist; any real
// definition replaces them at link time. Remove this file once every one of them is defined.

#include "run/health/has_health_piece.h"
#include "run/hud/lifebar.h"
#include "run/pieces/currency.h"
#include "run/player/player.h"

#define QM_WEAK __attribute__((weak))

QM_WEAK void Currency::Describe(Type<Currency>&) {}
QM_WEAK void Currency::SetAmount(int) {}
QM_WEAK void HasHealthPiece::Describe(Type<HasHealthPiece>&) {}
QM_WEAK void Lifebar::Refill() {}
QM_WEAK void Player::ChangeMove(Vec3, Index2) {}
QM_WEAK MoveEffectorPiece* Player::GetMoveEffector(Index2) const { return nullptr; }
QM_WEAK void Player::MoveTo(Index2, float, bool, bool) {}
QM_WEAK void Player::OccupySpace(Index2, bool) {}
QM_WEAK void Player::SetMoveRotation(Index2) {}
QM_WEAK Lifebar* Player::lifebar() const { return nullptr; }
