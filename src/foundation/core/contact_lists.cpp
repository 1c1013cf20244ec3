/*
 * Maintains the contact list from enter and exit events, which ColliderList takes from collisions
 * and TriggerList from triggers. Entries are weak in effect: a destroyed collider leaves an empty
 * one, which lookups never match.
 */
#include "foundation/core/contact_lists.h"

#include <algorithm>

#include "platform/scene/type.h"

void ContactList::Describe(Type<ContactList>& type) {
    type.Base<Component>().Property("count", [](const ContactList& list) {
        // Counts live entries without removing the empty ones, because the list is const here.
        return static_cast<int>(std::count_if(list.colliders.begin(), list.colliders.end(),
                                              [](const Ref<Collider>& c) { return static_cast<bool>(c); }));
    });
}

bool ContactList::Has(const Collider& collider) const {
    return std::any_of(colliders.begin(), colliders.end(),
                       [&](const Ref<Collider>& c) { return c.get() == &collider; });
}

int ContactList::count() {
    // Erasing changes the list that current() hands out, so iterators into it do not survive this
    // call.
    std::erase_if(colliders, [](const Ref<Collider>& c) { return !c; });
    return static_cast<int>(colliders.size());
}

void ContactList::Exit(Collider& collider) {
    auto it =
        std::find_if(colliders.begin(), colliders.end(), [&](const Ref<Collider>& c) { return c.get() == &collider; });
    // Only one entry goes: listed twice, a collider is still found by Has after one exit.
    if (it != colliders.end()) colliders.erase(it);
}

void ColliderList::Describe(Type<ColliderList>& type) { type.Base<ContactList>(); }

void ColliderList::CollisionEntered(const Collision& collision) {
    if (collision.collider) Enter(*collision.collider);
}

void ColliderList::CollisionExited(const Collision& collision) {
    if (collision.collider) Exit(*collision.collider);
}

void TriggerList::Describe(Type<TriggerList>& type) { type.Base<ContactList>(); }
