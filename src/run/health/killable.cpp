#include "run/health/killable.h"

#include <algorithm>

#include "platform/scene/type.h"

void Killable::Describe(Type<Killable>& type) { type.Base<Component>().Field("categories", &Killable::categories); }

bool Killable::HasCategory(std::string_view category) const {
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

void Killable::Kill(HealthEffector*, bool) {}

void Killable::Destroyed() {}
