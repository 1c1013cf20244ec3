#pragma once
// The colliders an object touches now: ColliderList keeps the other side of every physical contact, TriggerList the
// colliders inside its object's trigger. An entry goes when its contact ends (its first occurrence; a collider that
// came twice is listed twice). Both lists empty when the component is disabled, and `count` first drops colliders
// that were destroyed without leaving.

#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

class ContactList : public Component {
public:
    static void Describe(Type<ContactList>& type);

    bool Has(const Collider& collider) const;
    /// The live list itself.
    std::vector<Ref<Collider>>& current() { return colliders; }
    int count();

    void Disabled() override { colliders.clear(); }

    std::vector<Ref<Collider>> colliders;

protected:
    void Enter(Collider& collider) { colliders.emplace_back(&collider); }
    void Exit(Collider& collider);
};

class ColliderList : public ContactList {
public:
    static void Describe(Type<ColliderList>& type);

    bool HasCollider(const Collider& collider) const { return Has(collider); }

    void CollisionEntered(const Collision& collision) override;
    void CollisionExited(const Collision& collision) override;
};

class TriggerList : public ContactList {
public:
    static void Describe(Type<TriggerList>& type);

    bool HasTrigger(const Collider& collider) const { return Has(collider); }

    void TriggerEntered(Collider& other) override { Enter(other); }
    void TriggerExited(Collider& other) override { Exit(other); }
};
