#include "run/enemies/enemy.h"

#include "platform/scene/type.h"

void Enemy::Describe(Type<Enemy>& type) { type.Base<Component>(); }

bool Enemy::seesPlayer() const { return false; }

void Enemy::TurnOff() {}

void Enemy::Attack(Index2) {}
