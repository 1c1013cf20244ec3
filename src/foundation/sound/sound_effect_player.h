#pragma once
// Plays one effect of the sound library from content: when its object starts, when bound to a button or an
// animation event, or whenever a value watcher on its object reports a change (a text that changes, a button that
// becomes usable).

#include <string>

#include "foundation/core/value_change_watcher.h"
#include "platform/scene/game_object.h"

class SoundEffectPlayer : public Component {
public:
    static void Describe(Type<SoundEffectPlayer>& type);

    /// Plays `soundEffect` at `usePosition`, or at this object, without a parent.
    void Play();

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;

    std::string soundEffect;
    bool playOnStart = false;
    bool useTimeScale = true;
    /// The object whose position the sound plays at; this object when none.
    Ref<GameObject> usePosition;
    Ref<ValueChangeWatcher> valueChangeWatcher;
};
