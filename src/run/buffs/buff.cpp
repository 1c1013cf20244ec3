#include "run/buffs/buff.h"

#include "run/player/player.h"

Player* Buff::player() const { return player_.get(); }

bool Buff::CanBeUsed(Player*) { return true; }

void Buff::Use(Player*) {}

void Buff::ResetCountdown() {}

std::string Buff::description() const { return {}; }

std::string Buff::purchasableName() const { return {}; }

void Buff::Created() {}

void Buff::Destroyed() {}

void Buff::OnCountChange(int) {}

void Buff::OnComplete() {}
