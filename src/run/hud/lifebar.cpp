#include "run/hud/lifebar.h"

#include "platform/scene/type.h"

void Lifebar::Describe(Type<Lifebar>& type) { type.Base<Component>(); }

float Lifebar::progress() const { return 0; }

bool Lifebar::isWarning() const { return false; }

float Lifebar::rate() const { return 0; }

float Lifebar::amountPerKill() const { return 0; }

void Lifebar::AddAmount(float) {}

void Lifebar::SetAmount(float) {}

void Lifebar::Refill() {}

void Lifebar::OnKill(Enemy*, HealthEffector*) {}

void Lifebar::OnPlayerKilled() {}
