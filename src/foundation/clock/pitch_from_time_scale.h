#pragma once
// Makes an audio source's pitch follow the time scale, by `ratio`: 0 leaves it at 1, 1 makes it the time scale. At
// time scale 0 the pitch is 0 (the sound holds), and the source is muted while the default clock fast-forwards.

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class AudioSource;

class PitchFromTimeScale : public Component {
public:
    static void Describe(Type<PitchFromTimeScale>& type);

    void Frame() override;

    Ref<AudioSource> audioSource;
    float ratio = 0;
};
