#pragma once
// A light whose intensity wanders with smooth noise about the intensity it had when the component was made: by up to
// half of `intensity` either way, `frequency` noise units a second.

#include "platform/render/light.h"

class FlickerLight : public Component {
public:
    static void Describe(Type<FlickerLight>& type);

    void Created() override;
    void Frame() override;

    /// Swing of the flicker.
    float intensity = 0;
    float frequency = 0;
    /// This object's light when not set.
    Ref<Light> light;
    float baseIntensity = 0;
    /// Where in the noise this light starts, 0..1000.
    float offset = 0;
};
