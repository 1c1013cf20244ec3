/*
 * Keeps a light in the shared render list while it is enabled and describes its settings by name
 * to the type system.
 */
#include "platform/render/light.h"

#include "platform/scene/type.h"

void Light::Describe(Type<Light>& type) {
    type.Base<Component>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("shadowBias", &Light::shadowBias)
        .Field("shadowNormalBias", &Light::shadowNormalBias)
        .Field("shadowDistance", &Light::shadowDistance);
}

// Takes the entry out before the object goes, since the list refers to it by pointer.
Light::~Light() { RenderList<Light>::Remove(slot_); }
void Light::Enabled() { RenderList<Light>::Add(this, slot_); }
void Light::Disabled() { RenderList<Light>::Remove(slot_); }
