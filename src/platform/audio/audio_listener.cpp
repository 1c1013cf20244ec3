/*
 * Keeps the enabled listeners in one shared list, in the order they were enabled, so the newest is
 * the one heard from and disabling it hands over to the one before; the pause lives in AudioEngine
 * instead.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/scene/type.h"

namespace {

std::vector<AudioListener*>& listeners() {
    static std::vector<AudioListener*> enabled;
    return enabled;
}

}  // namespace

void AudioListener::Describe(Type<AudioListener>& type) {
    type.Base<Component>().Property("pause", &AudioListener::paused, &AudioListener::SetPaused);
}

AudioListener* AudioListener::current() { return listeners().empty() ? nullptr : listeners().back(); }

bool AudioListener::pause() { return AudioEngine::Current().listenerPaused(); }

void AudioListener::SetPause(bool paused) { AudioEngine::Current().SetListenerPause(paused); }

// Leaves no dangling pointer in the list if Disabled has not run.
AudioListener::~AudioListener() { std::erase(listeners(), this); }

void AudioListener::Enabled() { listeners().push_back(this); }

void AudioListener::Disabled() { std::erase(listeners(), this); }
