/*
 * Advances `cycle` in steps and derives the look of the scene from it. Sky, fog and ambient light
 * are sampled by simpleCycle, while each lamp is sampled by its own amount, sunAmount or
 * moonAmount. Both amounts are 0 at sunset and sunrise, where Frame swaps the two lights, so each
 * changes over at the 0 end of its gradient and curve.
 */
#include "effects/day_cycle.h"

#include "platform/render/scene_lighting.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void SkyColors::Describe(Type<SkyColors>& type) {
    type.Field("sky", &SkyColors::sky).Field("horizon", &SkyColors::horizon);
}

void DayCycle::Describe(Type<DayCycle>& type) {
    type.Base<Component>()
        .Field("speed", &DayCycle::speed)
        .Field("updateInterval", &DayCycle::updateInterval)
        .Field("cycle", &DayCycle::cycle)
        .Field("cycleSpeed", &DayCycle::cycleSpeed)
        .Field("sunColor", &DayCycle::sunColor)
        .Field("moonColor", &DayCycle::moonColor)
        .Field("fogColor", &DayCycle::fogColor)
        .Field("ambientColor", &DayCycle::ambientColor)
        .Field("sunIntensity", &DayCycle::sunIntensity)
        .Field("moonIntensity", &DayCycle::moonIntensity)
        .Field("ambientIntensity", &DayCycle::ambientIntensity)
        .Field("sun", &DayCycle::sun)
        .Field("moon", &DayCycle::moon)
        .Field("skyboxDay", &DayCycle::skyboxDay)
        .Field("skyboxNight", &DayCycle::skyboxNight)
        .Field("timeUntilUpdate", &DayCycle::timeUntilUpdate)
        .Property("daytime", &DayCycle::daytime)
        .Property("simpleCycle", &DayCycle::simpleCycle)
        .Property("sunAmount", &DayCycle::sunAmount)
        .Property("moonAmount", &DayCycle::moonAmount)
        .Action("SetCycle", &DayCycle::SetCycle);
}

float DayCycle::sunAmount() const {
    // Cycle 0.2 gives 4 * 0.05 = 0.2, and 0.9 gives 4 * 0.15 = 0.6.
    if (cycle < 0.25f) return 4 * (0.25f - cycle);
    if (cycle > 0.75f) return 4 * (cycle - 0.75f);
    return 0;
}

float DayCycle::moonAmount() const {
    // Rises to 1 at 0.5 and falls again: 0.4 gives 0.6, and 0.7 gives 0.2.
    if (cycle >= 0.25f && cycle < 0.5f) return 4 * (cycle - 0.25f);
    if (cycle >= 0.5f && cycle <= 0.75f) return 4 * (0.75f - cycle);
    return 0;
}

void DayCycle::Frame() {
    float frame = Time::deltaTime();
    timeUntilUpdate -= frame;
    if (timeUntilUpdate < 0) {
        // One frame's time once per interval: the designers' speeds are tuned to it.
        if (speed > 0) {
            cycle += cycleSpeed.Evaluate(simpleCycle()) * speed * frame;
            // Subtracting keeps the overshoot, so 1.002 continues at 0.002. One subtraction
            // suffices while a step stays below 1.
            if (cycle > 1) cycle -= 1;
        }
        // Restarts from the full interval without carrying the overshoot, so there is at most one
        // advance per frame.
        timeUntilUpdate = updateInterval;
    }
    bool day = daytime();
    if (SceneLighting* air = SceneLighting::Active()) {
        // The sky switches outright between its two sets; the values below blend.
        const SkyColors& sky = day ? skyboxDay : skyboxNight;
        air->skyColor = sky.sky;
        air->skyHorizonColor = sky.horizon;
        // simpleCycle is symmetric about midnight: cycle 0.2 and 0.8 both sample at 0.4, so dusk
        // and dawn look alike.
        air->ambientIntensity = ambientIntensity.Evaluate(simpleCycle());
        air->ambientColor = ambientColor.Evaluate(simpleCycle());
        air->fogColor = fogColor.Evaluate(simpleCycle());
    }
    if (Light* light = sun.get()) {
        light->SetEnabled(day);
        light->color = sunColor.Evaluate(sunAmount());
        light->intensity = sunIntensity.Evaluate(sunAmount());
    }
    if (Light* light = moon.get()) {
        light->SetEnabled(!day);
        light->color = moonColor.Evaluate(moonAmount());
        light->intensity = moonIntensity.Evaluate(moonAmount());
    }
    Vec3 angles = transform().eulerAngles();
    // Replaces z and keeps the x and y turn; cycle 0.5 gives 179.95 degrees.
    transform().SetEulerAngles({angles.x, angles.y, Math::Lerp(0, 359.9f, cycle)});
}
