#include "run/health/health_effector.h"

void HealthEffector::Effect(HasHealth&, int) {}

void HealthEffector::TriggerEntered(Collider&) {}
