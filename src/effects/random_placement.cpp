/*
 * Both components act once and keep no state: one picks from a list as it is created, the other
 * blends two scales as it starts.
 */
#include "effects/random_placement.h"

#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void RandomRotations::Describe(Type<RandomRotations>& type) {
    type.Base<Component>().Field("rotations", &RandomRotations::rotations);
}

void RandomRotations::Created() {
    // An empty list leaves the rotation alone and keeps the pick below from indexing nothing.
    if (rotations.empty()) return;
    int pick = Random::Range(0, static_cast<int>(rotations.size()));
    transform().SetEulerAngles(rotations[static_cast<size_t>(pick)]);
}

void RandomScale::Describe(Type<RandomScale>& type) {
    type.Base<Component>().Field("minScale", &RandomScale::minScale).Field("maxScale", &RandomScale::maxScale);
}

void RandomScale::Started() {
    // One draw serves all three axes: scales 1 and 3 with t = 0.25 give 1.5.
    float t = Random::Value();
    transform().SetLocalScale(minScale + (maxScale - minScale) * t);
}
