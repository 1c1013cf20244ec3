/*
 * Keeps the enabled lighting components in a shared render list and picks the one that applies.
 * Enabled and Disabled enter and withdraw a component through its own slot, and the destructor
 * withdraws it too. Active searches that list for the lowest serial.
 */
#include "platform/render/scene_lighting.h"

#include "platform/scene/type.h"

void SceneLighting::Describe(Type<SceneLighting>& type) {
    type.Base<Component>()
        .Field("ambientColor", &SceneLighting::ambientColor)
        .Field("ambientGroundColor", &SceneLighting::ambientGroundColor)
        .Field("ambientIntensity", &SceneLighting::ambientIntensity)
        .Field("fog", &SceneLighting::fog)
        .Field("fogColor", &SceneLighting::fogColor)
        .Field("fogStart", &SceneLighting::fogStart)
        .Field("fogEnd", &SceneLighting::fogEnd)
        .Field("skyColor", &SceneLighting::skyColor)
        .Field("skyHorizonColor", &SceneLighting::skyHorizonColor)
        .Field("skyGroundColor", &SceneLighting::skyGroundColor);
}

SceneLighting::~SceneLighting() { RenderList<SceneLighting>::Remove(slot_); }
void SceneLighting::Enabled() { RenderList<SceneLighting>::Add(this, slot_); }
void SceneLighting::Disabled() { RenderList<SceneLighting>::Remove(slot_); }

SceneLighting* SceneLighting::Active() {
    SceneLighting* best = nullptr;
    // Starts at the largest value so that a first entry can win. Serials decide, not positions: 7,
    // 3, 5 gives the second entry. An empty list leaves null.
    uint64_t bestSerial = ~uint64_t(0);
    for (size_t i = 0; i < RenderList<SceneLighting>::size(); ++i)
        if (RenderList<SceneLighting>::serialAt(i) < bestSerial) {
            best = RenderList<SceneLighting>::at(i);
            bestSerial = RenderList<SceneLighting>::serialAt(i);
        }
    return best;
}
