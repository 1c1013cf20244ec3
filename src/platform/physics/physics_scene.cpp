/*
 * Keeps the engine and the scene's components in agreement. Each Step sends changed transforms and
 * flags to the engine, runs it, writes the positions of non-kinematic bodies back and then calls
 * the contact hooks. The transform version stamped on each component at every exchange tells Sync
 * which transforms have changed since. Components enter and leave through Add and Remove, and
 * Attach ties each collider to the body it moves with.
 */
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

struct Holder {
    EntityId world;
    std::unique_ptr<PhysicsScene> scene;
};

Holder& holder() {
    static Holder h;
    return h;
}

Placement PlacementOf(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

}  // namespace

// Lists whose members know their index, so that leaving one costs the same however long it is.
template <class T>
void PhysicsScene::Enlist(std::vector<T*>& list, T& item) {
    item.listed_ = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
void PhysicsScene::Unlist(std::vector<T*>& list, T& item) {
    // An item that is not listed has index -1, so removing it twice does nothing.
    if (item.listed_ < 0) return;
    T* last = list.back();
    // The last item fills the gap, so order is not kept: taking A from [A, B, C] leaves [C, B]
    // with C now at index 0.
    list[item.listed_] = last;
    last->listed_ = item.listed_;
    list.pop_back();
    // This must come after the last item's index is written, because the item may itself be the
    // last.
    item.listed_ = -1;
}

PhysicsScene& PhysicsScene::Current() {
    World& world = World::Current();
    Holder& h = holder();
    // Only one scene is held at a time. When the current world's id differs, the assignment
    // destroys the old scene and its engine, so a reference from an earlier call must not outlive
    // a change of world.
    if (!h.scene || h.world != world.id()) {
        h.scene = std::make_unique<PhysicsScene>();
        h.world = world.id();
    }
    return *h.scene;
}

void PhysicsScene::Install(World& world) {
    world.SetSystem(Phase::Physics, [](float seconds) { PhysicsScene::Current().Step(seconds); });
}

// Serves both the first appearance and a return. Remove only disables the engine's collider, so a
// returning one keeps its handle and shape and needs just its placement, layer and trigger flag
// refreshed.
void PhysicsScene::Add(Collider& c) {
    Transform& t = c.transform();
    if (!c.id_) {
        ColliderState state;
        state.owner = c.Entity::id();
        state.shape = c.MakeShape();
        state.layer = c.gameObject().layer();
        state.isTrigger = c.isTrigger;
        state.placement = PlacementOf(t);
        c.id_ = engine_.AddCollider(state);
    } else {
        engine_.SetPlacement(c.id_, PlacementOf(t));
        engine_.SetLayer(c.id_, c.gameObject().layer());
        // Enabling comes after the placement so that the tree entry is built from the fresh bounds
        // instead of being made and then moved.
        engine_.SetEnabled(c.id_, true);
    }
    // These stamps record what the engine now knows, so the next Sync does not send it again.
    c.placedVersion_ = t.version();
    c.placedLayer_ = c.gameObject().layer();
    c.placedTrigger_ = c.isTrigger;
    engine_.SetTrigger(c.id_, c.isTrigger);
    Attach(c);
    Enlist(colliders_, c);
}

void PhysicsScene::Remove(Collider& c) {
    Unlist(colliders_, c);
    // The engine tells no exit for a disabled collider; its contacts simply end.
    if (c.id_) engine_.SetEnabled(c.id_, false);
}

void PhysicsScene::ShapeChanged(Collider& c) {
    if (c.id_) engine_.SetShape(c.id_, c.MakeShape());
}

void PhysicsScene::Attach(Collider& c) {
    Rigidbody* body = c.gameObject().GetComponentInParent<Rigidbody>();
    // A body without an id is not in the engine, either not yet added or already removed, and
    // SetBody would throw for a stale one. Such a collider is treated as having no body.
    if (body && !body->id_) body = nullptr;
    c.body_ = body;
    engine_.SetBody(c.id_, body ? body->id_ : BodyId{});
}

void PhysicsScene::Add(Rigidbody& b) {
    Transform& t = b.transform();
    Body body;
    body.owner = b.Entity::id();
    body.position = t.position();
    body.rotation = t.rotation();
    // Remove stores the engine's velocity in this field, so a body that leaves and returns goes on
    // at the speed it had.
    body.velocity = b.velocity_;
    body.isKinematic = b.isKinematic;
    body.useGravity = b.useGravity;
    b.id_ = engine_.AddBody(body);
    b.placedVersion_ = t.version();
    b.placedKinematic_ = b.isKinematic;
    b.placedGravity_ = b.useGravity;
    Enlist(bodies_, b);
    // Colliders below that have no nearer body move with this one now.
    std::vector<Collider*> below;
    // Colliders without an id are skipped because their own Add will attach them.
    b.gameObject().GetComponentsInChildren<Collider>(below);
    for (Collider* c : below)
        if (c->id_) Attach(*c);
}

void PhysicsScene::Remove(Rigidbody& b) {
    if (!b.id_) return;
    // The velocity must be read before RemoveBody, after which looking the body up throws.
    b.velocity_ = engine_.body(b.id_).velocity;
    engine_.RemoveBody(b.id_);
    // Clearing the id before the loop below is what makes Attach treat this body as absent instead
    // of choosing it again.
    b.id_ = {};
    Unlist(bodies_, b);
    for (Collider* c : colliders_)
        if (c->body_.get() == &b) Attach(*c);
}

void PhysicsScene::Sync() {
    for (Rigidbody* b : bodies_) {
        Transform& t = b->transform();
        // The flags are plain fields that may change without touching the transform's version, so
        // they are compared on their own.
        if (b->isKinematic != b->placedKinematic_ || b->useGravity != b->placedGravity_) {
            Body& body = engine_.body(b->id_);
            body.isKinematic = b->placedKinematic_ = b->isKinematic;
            body.useGravity = b->placedGravity_ = b->useGravity;
        }
        // An unchanged version means the engine's position is still the right one. A moved
        // transform overrides position and rotation but leaves the velocity alone.
        if (t.version() == b->placedVersion_) continue;
        Body& body = engine_.body(b->id_);
        body.position = t.position();
        body.rotation = t.rotation();
        b->placedVersion_ = t.version();
    }
    for (Collider* c : colliders_) {
        const Transform& t = c->transform();
        if (c->isTrigger != c->placedTrigger_) {
            engine_.SetTrigger(c->id_, c->isTrigger);
            c->placedTrigger_ = c->isTrigger;
        }
        if (t.version() == c->placedVersion_) continue;
        engine_.SetPlacement(c->id_, PlacementOf(t));
        int layer = c->gameObject().layer();
        if (layer != c->placedLayer_) {
            engine_.SetLayer(c->id_, layer);
            c->placedLayer_ = layer;
        }
        c->placedVersion_ = t.version();
    }
}

void PhysicsScene::Step(float seconds) {
    // Sync has to run first, because the engine measures each collider's movement with its body
    // from where both stand when its step begins.
    Sync();
    engine_.Step(seconds);
    for (Rigidbody* b : bodies_) {
        if (b->isKinematic) continue;
        const Body& body = engine_.body(b->id_);
        // Only the position returns, as the engine never turns a body.
        b->transform().SetPosition(body.position);
        // Stamping after the write keeps the next Sync from taking the engine's own result for a
        // move made by the scene.
        b->placedVersion_ = b->transform().version();
    }
    // Dispatch runs after all positions are written, so hooks see the world as the step left it.
    // Adding or removing colliders in a hook does not alter the event list, but stepping the
    // engine would refill it.
    for (const ContactEvent& event : engine_.events()) Dispatch(event);
}

namespace {

template <class F>
void TellObject(GameObject& object, const char* hook, F&& call) {
    auto& components = object.components();
    // Indexing and asking for the size each turn allow a hook to add components while the loop
    // runs.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!Entity::Alive(c.id())) continue;
        World::Guard(c, hook, [&] { call(c); });
    }
}

template <class F>
void Tell(Collider& side, const char* hook, F&& call) {
    TellObject(side.gameObject(), hook, call);
    // A body on another object, such as a parent, hears of the contact too; one on the collider's
    // own object was already reached by the line above.
    if (Rigidbody* body = side.attachedRigidbody(); body && &body->gameObject() != &side.gameObject())
        TellObject(body->gameObject(), hook, call);
}

}  // namespace

void PhysicsScene::Dispatch(const ContactEvent& event) {
    // Every collider of the engine was added here, by its component.
    auto* a = static_cast<Collider*>(Entity::Find(event.ownerA));
    auto* b = static_cast<Collider*>(Entity::Find(event.ownerB));
    // An earlier hook may have destroyed one of the colliders, in which case neither side is told.
    if (!a || !b) return;
    if (event.kind == ContactKind::Trigger) {
        switch (event.phase) {
            case ContactPhase::Enter:
                Tell(*a, "TriggerEntered", [&](Component& c) { c.TriggerEntered(*b); });
                Tell(*b, "TriggerEntered", [&](Component& c) { c.TriggerEntered(*a); });
                break;
            case ContactPhase::Stay:
                Tell(*a, "TriggerStayed", [&](Component& c) { c.TriggerStayed(*b); });
                Tell(*b, "TriggerStayed", [&](Component& c) { c.TriggerStayed(*a); });
                break;
            case ContactPhase::Exit:
                Tell(*a, "TriggerExited", [&](Component& c) { c.TriggerExited(*b); });
                Tell(*b, "TriggerExited", [&](Component& c) { c.TriggerExited(*a); });
                break;
        }
        return;
    }
    // If a rests on b with normal (0, 1, 0), b is told (0, -1, 0) and the opposite relative
    // velocity, so each side reads the normal as pointing towards itself.
    ContactRecord flipped = event.record.Flipped();
    Collision toA{b, &b->gameObject(), event.record.point, event.record.normal, event.record.relativeVelocity};
    Collision toB{a, &a->gameObject(), flipped.point, flipped.normal, flipped.relativeVelocity};
    switch (event.phase) {
        case ContactPhase::Enter:
            Tell(*a, "CollisionEntered", [&](Component& c) { c.CollisionEntered(toA); });
            Tell(*b, "CollisionEntered", [&](Component& c) { c.CollisionEntered(toB); });
            break;
        case ContactPhase::Stay:
            Tell(*a, "CollisionStayed", [&](Component& c) { c.CollisionStayed(toA); });
            Tell(*b, "CollisionStayed", [&](Component& c) { c.CollisionStayed(toB); });
            break;
        case ContactPhase::Exit:
            Tell(*a, "CollisionExited", [&](Component& c) { c.CollisionExited(toA); });
            Tell(*b, "CollisionExited", [&](Component& c) { c.CollisionExited(toB); });
            break;
    }
}
