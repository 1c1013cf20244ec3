#include "run/health/health_effector.h"

#include "platform/scene/type.h"

void HealthEffector::Describe(Type<HealthEffector>& type) {
    type.Base<Component>()
        .Field("healthEffect", &HealthEffector::healthEffect)
        .Field("soundEffect", &HealthEffector::soundEffect)
        .Field("alwaysPlaySound", &HealthEffector::alwaysPlaySound)
        .Field("destroyOnEffect", &HealthEffector::destroyOnEffect);
}

void HealthEffector::Effect(HasHealth&, int) {}

void HealthEffector::TriggerEntered(Collider&) {}
