#include "run/health/has_health.h"

#include "platform/scene/type.h"

int HasHealth::EffectHealth(int, HealthEffector*) { return 0; }

void HasHealth::Describe(Type<HasHealth>& type) { type.Base<Killable>(); }

void HasHealth::Created() {}
