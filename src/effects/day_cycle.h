#pragma once
// A day-night cycle: the position in the day `cycle` (0 and 1 midday, 0.25 sunset, 0.5 midnight, 0.75 sunrise)
// moves on once every `updateInterval` seconds, and every frame the sky, the sun and moon lights, the ambient light,
// the fog colour and the object's turn (z, like a clock hand) follow it. The sky and air are those of the scene's
// active SceneLighting.

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/render/light.h"

/// A sky as the renderer draws it: straight up, and at the horizon.
struct SkyColors {
    static void Describe(Type<SkyColors>& type);
    Color sky{0.38f, 0.62f, 0.92f, 1};
    Color horizon{0.78f, 0.88f, 0.96f, 1};
};

class DayCycle : public Component {
public:
    static void Describe(Type<DayCycle>& type);

    void SetCycle(float value) { cycle = value; }
    /// Between sunrise and sunset.
    bool daytime() const { return cycle < 0.25f || cycle > 0.75f; }
    /// 0 at midday, 1 at midnight.
    float simpleCycle() const { return cycle > 0.5f ? 2 * (1 - cycle) : 2 * cycle; }
    /// 1 at midday, 0 at sunset and sunrise and through the night.
    float sunAmount() const;
    /// 1 at midnight, 0 at sunset and sunrise and through the day.
    float moonAmount() const;

    void Frame() override;

    /// Cycle speed factor; 0 or less stops the cycle.
    float speed = 0.1f;
    /// Seconds between two advances.
    float updateInterval = 1;
    float cycle = 0.2f;
    /// Scales the advance over the simple cycle.
    Curve cycleSpeed;
    Gradient sunColor, moonColor, fogColor, ambientColor;
    Curve sunIntensity, moonIntensity, ambientIntensity;
    Ref<Light> sun, moon;
    SkyColors skyboxDay, skyboxNight;
    float timeUntilUpdate = 0;
};
