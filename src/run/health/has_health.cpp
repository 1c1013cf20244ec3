#include "run/health/has_health.h"

int HasHealth::EffectHealth(int, HealthEffector*) { return 0; }

void HasHealth::Created() {}
