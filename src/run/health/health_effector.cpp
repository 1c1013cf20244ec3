#include "run/health/health_effector.h"

#include "platform/scene/type.h"

void HealthEffector::Describe(Type<HealthEffector>& type) { type.Base<Component>(); }

void HealthEffector::Effect(HasHealth&, int) {}

void HealthEffector::TriggerEntered(Collider&) {}
