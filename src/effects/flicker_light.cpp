/*
 * Adds Perlin noise to a light's starting intensity every frame.
 */
#include "effects/flicker_light.h"

#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void FlickerLight::Describe(Type<FlickerLight>& type) {
    type.Base<Component>()
        .Field("intensity", &FlickerLight::intensity)
        .Field("frequency", &FlickerLight::frequency)
        .Field("light", &FlickerLight::light);
}

void FlickerLight::Created() {
    if (!light) light = GetComponent<Light>();
    if (Light* own = light.get()) baseIntensity = own->intensity;
    // Lights with equal settings start at different places in the noise, so they do not flicker in
    // step.
    offset = Random::Range(0.0f, 1000.0f);
}

void FlickerLight::Frame() {
    Light* own = light.get();
    if (!own) return;
    float t = (offset + static_cast<float>(Time::time())) * frequency;
    // Works from baseIntensity, not the current value, so changes never accumulate: base 2, swing
    // 1 and noise 0.8 give 2.3.
    own->intensity = baseIntensity + (Noise::Perlin(t, 0) - 0.5f) * intensity;
}
