#pragma once
// Installs a mixer asset as the one that the game's sources play into, when its object is made: the singletons
// object carries one, so the groups that sources and effects name ("music", "effects") exist from the first scene on.

#include <memory>

#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

class MixerHolder : public Component {
public:
    static void Describe(Type<MixerHolder>& type);

    void Created() override;

    std::shared_ptr<AudioMixer> mixer;
};
