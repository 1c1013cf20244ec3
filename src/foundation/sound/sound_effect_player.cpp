/*
 * Turns a start, a bound action or a watcher's change into one request to the shared sound
 * library. Enabled and Disabled pair the watcher's subscription, so changes are heard only while
 * the component is enabled.
 */
#include "foundation/sound/sound_effect_player.h"

#include "foundation/sound/sound_effects.h"
#include "platform/scene/type.h"

void SoundEffectPlayer::Describe(Type<SoundEffectPlayer>& type) {
    type.Base<Component>()
        .Field("soundEffect", &SoundEffectPlayer::soundEffect)
        .Field("playOnStart", &SoundEffectPlayer::playOnStart)
        .Field("useTimeScale", &SoundEffectPlayer::useTimeScale)
        .Field("usePosition", &SoundEffectPlayer::usePosition)
        .Field("valueChangeWatcher", &SoundEffectPlayer::valueChangeWatcher)
        .Action("Play", &SoundEffectPlayer::Play);
}

void SoundEffectPlayer::Play() {
    // Looked up again at every play; without a library the request is dropped silently.
    SoundEffects* library = SoundEffects::instance();
    if (!library) return;
    const GameObject* at = usePosition ? usePosition.get() : &gameObject();
    library->PlaySound(soundEffect, at->transform().position(), nullptr, useTimeScale);
}

void SoundEffectPlayer::Created() {
    // A watcher set in content wins over one on the same object. Both may be missing, hence the
    // null checks below.
    if (!valueChangeWatcher) valueChangeWatcher = GetComponent<ValueChangeWatcher>();
}

void SoundEffectPlayer::Enabled() {
    if (ValueChangeWatcher* watcher = valueChangeWatcher.get()) watcher->onChange.Add(this, &SoundEffectPlayer::Play);
}

// Unsubscribes from the watcher held now, so the field must not be swapped while the component is
// enabled.
void SoundEffectPlayer::Disabled() {
    if (ValueChangeWatcher* watcher = valueChangeWatcher.get())
        watcher->onChange.Remove(this, &SoundEffectPlayer::Play);
}

void SoundEffectPlayer::Started() {
    if (playOnStart) Play();
}
