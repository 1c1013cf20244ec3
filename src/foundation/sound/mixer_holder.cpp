/*
 * Activates the assigned mixer when the component is created, and does nothing for a null mixer or
 * one already active.
 */
#include "foundation/sound/mixer_holder.h"

#include "platform/scene/type.h"

void MixerHolder::Describe(Type<MixerHolder>& type) {
    type.Base<Component>().Field("mixer", &MixerHolder::mixer).Property("active", [](const MixerHolder& holder) {
        return holder.mixer && holder.mixer->active();
    });
}

void MixerHolder::Created() {
    if (mixer && !mixer->active()) mixer->Activate();
}
