#pragma once
// The ears of the scene: spatial sources are heard from the placement of the last enabled listener (without one
// they sound as if they stood on it). The listener pause holds every voice except those of sources that ignore it;
// it is global, like the device, and the member table offers it on each listener as `pause`.

#include "platform/scene/component.h"

class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);
    ~AudioListener() override;

    /// The listener that spatial sources are heard from, or null.
    static AudioListener* current();
    static bool pause();
    static void SetPause(bool paused);

    bool paused() const { return pause(); }
    void SetPaused(bool paused) { SetPause(paused); }

    void Enabled() override;
    void Disabled() override;
};
