/*
 * Registers the relays with the type table and runs the one that has to poll: ActiveStateProvider
 * builds a toggler when it starts and feeds it the watched component's state each frame, and the
 * toggler's callback raises the matching event.
 */
#include "foundation/core/event_relays.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void TriggerEventProvider::Describe(Type<TriggerEventProvider>& type) { type.Base<Component>(); }

void CollisionEvents::Describe(Type<CollisionEvents>& type) { type.Base<Component>(); }

void OnDestroyProvider::Describe(Type<OnDestroyProvider>& type) {
    type.Base<Component>().Action("Destroy", &OnDestroyProvider::Destroy);
}

void ActiveStateProvider::Describe(Type<ActiveStateProvider>& type) {
    type.Base<Component>()
        .Field("behaviour", &ActiveStateProvider::behaviour)
        .Field("checkActive", &ActiveStateProvider::checkActive)
        .Field("checkEnabled", &ActiveStateProvider::checkEnabled);
}

void ActiveStateProvider::Started() {
    // The callback goes through a Ref, checked before use, so it raises nothing once the provider
    // cannot be reached.
    toggler = std::make_unique<Toggler>(
        [self = Ref<ActiveStateProvider>(this)](bool on) {
            if (ActiveStateProvider* provider = self.get())
                (on ? provider->onActivate : provider->onDeactivate).Raise();
        },
        true);
}

void ActiveStateProvider::Frame() {
    if (!toggler) return;
    Component* watched = behaviour.get();
    // An unset component counts as off whatever the flags say.
    bool active =
        watched && (!checkActive || watched->gameObject().activeInHierarchy()) && (!checkEnabled || watched->enabled());
    toggler->SetToggled(active);
}
