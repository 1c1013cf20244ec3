#pragma once
// Empties the particle system on its object (and those below it) when the object or this component is disabled, so
// that a pooled effect comes back clean.

#include "platform/scene/component.h"

class ParticleClearOnDisable : public Component {
public:
    static void Describe(Type<ParticleClearOnDisable>& type);
    void Disabled() override;
};
