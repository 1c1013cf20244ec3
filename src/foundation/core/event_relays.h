#pragma once
// Relays that republish an object's contacts and life as events that other components subscribe to:
// TriggerEventProvider for its trigger's contacts, CollisionEvents for trigger and physical contacts,
// OnDestroyProvider for an explicit destroy call (from an animation event or a control), and ActiveStateProvider for
// a watched component that switches on or off.

#include <memory>

#include "foundation/core/toggler.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

class TriggerEventProvider : public Component {
public:
    static void Describe(Type<TriggerEventProvider>& type);

    void TriggerEntered(Collider& other) override { onTriggerEnter.Raise(other); }
    void TriggerExited(Collider& other) override { onTriggerExit.Raise(other); }
    /// Every physics step while the collider is inside.
    void TriggerStayed(Collider& other) override { onTriggerStay.Raise(other); }

    Event<Collider&> onTriggerEnter, onTriggerExit, onTriggerStay;
};

class CollisionEvents : public Component {
public:
    static void Describe(Type<CollisionEvents>& type);

    void TriggerEntered(Collider& other) override { onTriggerEnter.Raise(other); }
    void TriggerStayed(Collider& other) override { onTriggerStay.Raise(other); }
    void TriggerExited(Collider& other) override { onTriggerExit.Raise(other); }
    void CollisionEntered(const Collision& collision) override { onCollisionEnter.Raise(collision); }
    void CollisionStayed(const Collision& collision) override { onCollisionStay.Raise(collision); }
    void CollisionExited(const Collision& collision) override { onCollisionExit.Raise(collision); }

    Event<Collider&> onTriggerEnter, onTriggerStay, onTriggerExit;
    Event<const Collision&> onCollisionEnter, onCollisionStay, onCollisionExit;
};

class OnDestroyProvider : public Component {
public:
    static void Describe(Type<OnDestroyProvider>& type);

    /// Raises onDestroy; nothing else calls it.
    void Destroy() { onDestroy.Raise(); }

    Event<> onDestroy;
};

/// Raises onActivate and onDeactivate when the watched component comes to run or stops, checked every frame: with
/// checkActive its object must be active in the hierarchy, with checkEnabled the component enabled. The state starts
/// on, so a component that starts out off raises onDeactivate at the first frame.
class ActiveStateProvider : public Component {
public:
    static void Describe(Type<ActiveStateProvider>& type);

    void Started() override;
    void Frame() override;

    Ref<Component> behaviour;
    bool checkActive = true;
    bool checkEnabled = true;
    Event<> onActivate, onDeactivate;
    /// Made when the provider starts.
    std::unique_ptr<Toggler> toggler;
};
