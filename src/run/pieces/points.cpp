/*
 * Pays out a score once; a flag turns later collections into 0.
 */
#include "run/pieces/points.h"

#include "platform/scene/type.h"

void Points::Describe(Type<Points>& type) { type.Base<Component>().Field("amount", &Points::amount); }

int Points::Collect() {
    if (collected_) return 0;
    collected_ = true;
    return amount;
}
