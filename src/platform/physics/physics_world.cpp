/*
 * Stores bodies and colliders in slot tables with generation-checked handles, and steps them.
 * Colliders with a body sit in one bounds tree and are listed in `moving_`; the rest sit in
 * another, so pairs are searched only from the moving side. Step moves bodies, brings their
 * colliders along, finds overlapping pairs, pushes bodies out, and compares the sorted pairs with
 * the previous step's to make events. Changes to a collider's body, enabled state or bounds must
 * go through the private helpers, which keep the list, the trees and the posed shape in agreement.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/physics/shape_overlap.h"

PhysicsWorld::PhysicsWorld() {
    // Slot 0 of each table stays empty so that a default handle is the empty one.
    bodies_.emplace_back();
    colliders_.emplace_back();
}

// --- Bodies

BodyId PhysicsWorld::AddBody(const Body& body) {
    uint32_t slot;
    if (!freeBodies_.empty()) {
        slot = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        slot = static_cast<uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    BodySlot& b = bodies_[slot];
    b.body = body;
    b.alive = true;
    b.stepStart = body.position;
    ++bodyCount_;
    // The generation was raised when the slot was last freed, so handles to its former body no
    // longer match.
    return {slot, b.generation};
}

void PhysicsWorld::RemoveBody(BodyId id) {
    LiveBody(id, "RemoveBody");
    // Detach fills the gap with the last entry, and counting down means that entry was already
    // examined. With [5, 7, 9], detaching 7 moves 9 into its place, and 9 has had its turn. No
    // collider may stay attached, because VelocityOf and BringAlong index the body table without
    // checking the generation.
    for (size_t i = moving_.size(); i-- > 0;)
        if (colliders_[moving_[i]].collider.body == id) Detach(moving_[i]);
    BodySlot& b = bodies_[id.slot];
    b.alive = false;
    ++b.generation;
    freeBodies_.push_back(id.slot);
    --bodyCount_;
}

bool PhysicsWorld::Contains(BodyId id) const {
    return id.slot != 0 && id.slot < bodies_.size() && bodies_[id.slot].alive &&
           bodies_[id.slot].generation == id.generation;
}

Body& PhysicsWorld::body(BodyId id) { return LiveBody(id, "body").body; }
const Body& PhysicsWorld::body(BodyId id) const { return LiveBody(id, "body").body; }

PhysicsWorld::BodySlot& PhysicsWorld::LiveBody(BodyId id, const char* where) {
    return const_cast<BodySlot&>(std::as_const(*this).LiveBody(id, where));
}

const PhysicsWorld::BodySlot& PhysicsWorld::LiveBody(BodyId id, const char* where) const {
    if (!Contains(id))
        throw std::out_of_range(
            fmt::format("PhysicsWorld::{}: body {}:{} is not in this world", where, id.slot, id.generation));
    return bodies_[id.slot];
}

// --- Colliders

ColliderId PhysicsWorld::AddCollider(const ColliderState& collider) {
    // Both checks come before a slot is taken, so a throw leaves the world unchanged.
    if (collider.body) LiveBody(collider.body, "AddCollider");
    if (collider.layer < 0 || collider.layer >= Layers::Count)
        throw std::out_of_range(fmt::format("PhysicsWorld::AddCollider: layer {} is not in 0..31", collider.layer));
    uint32_t slot;
    if (!freeColliders_.empty()) {
        slot = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        slot = static_cast<uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    ColliderSlot& c = colliders_[slot];
    c.collider = collider;
    // Body and enabled state are cleared and then set again through Attach and Enable, which do
    // the bookkeeping for the list and the tree. Attaching first lets Enable put the collider
    // straight into the right tree.
    c.collider.body = {};
    c.collider.enabled = false;
    c.alive = true;
    c.serial = nextSerial_++;
    c.posed = Pose(c.collider.shape, c.collider.placement);
    ++colliderCount_;
    if (collider.body) Attach(slot, collider.body);
    if (collider.enabled) Enable(slot);
    return {slot, c.generation};
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    LiveCollider(id, "RemoveCollider");
    // Disabling first drops the tree entry, so Detach has none to rebuild in the other tree.
    Disable(id.slot);
    Detach(id.slot);
    ColliderSlot& c = colliders_[id.slot];
    // This releases the slot's share of a mesh, and clearing the posed shape next drops the raw
    // pointer to it.
    c.collider = {};
    c.posed = {};
    c.alive = false;
    ++c.generation;
    freeColliders_.push_back(id.slot);
    --colliderCount_;
}

bool PhysicsWorld::Contains(ColliderId id) const {
    return id.slot != 0 && id.slot < colliders_.size() && colliders_[id.slot].alive &&
           colliders_[id.slot].generation == id.generation;
}

const ColliderState& PhysicsWorld::collider(ColliderId id) const { return LiveCollider(id, "collider").collider; }

Bounds PhysicsWorld::bounds(ColliderId id) const { return LiveCollider(id, "bounds").posed.box.bounds(); }

void PhysicsWorld::SetPlacement(ColliderId id, const Placement& placement) {
    ColliderSlot& c = LiveCollider(id, "SetPlacement");
    Vec3 before = c.posed.box.center();
    const Placement& old = c.collider.placement;
    // The comparison is exact: the slightest change of rotation or scale takes the full path
    // through Pose.
    if (placement.rotation == old.rotation && placement.scale == old.scale) {
        // Only moved: the posed shape moves along, unturned.
        c.posed.MoveTo(placement.position);
        c.collider.placement.position = placement.position;
    } else {
        c.collider.placement = placement;
        Repose(id.slot);
    }
    UpdateTree(id.slot, c.posed.box.center() - before);
}

void PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
    ColliderSlot& c = LiveCollider(id, "SetShape");
    c.collider.shape = shape;
    // The posed shape may still point at the old mesh, which the assignment above can have freed,
    // so it is rebuilt before anything reads it.
    Repose(id.slot);
    UpdateTree(id.slot, Vec3(0));
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    ColliderSlot& c = LiveCollider(id, "SetEnabled");
    // Repeating the current state must do nothing: a second Enable would create another tree entry
    // and a new incarnation, making lasting contacts look new.
    if (enabled == c.collider.enabled) return;
    if (enabled)
        Enable(id.slot);
    else
        Disable(id.slot);
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    ColliderSlot& c = LiveCollider(id, "SetLayer");
    if (layer < 0 || layer >= Layers::Count)
        throw std::out_of_range(fmt::format("PhysicsWorld::SetLayer: layer {} is not in 0..31", layer));
    c.collider.layer = layer;
}

void PhysicsWorld::SetTrigger(ColliderId id, bool isTrigger) {
    LiveCollider(id, "SetTrigger").collider.isTrigger = isTrigger;
}

void PhysicsWorld::SetBody(ColliderId id, BodyId body) {
    LiveCollider(id, "SetBody");
    if (body) LiveBody(body, "SetBody");
    // Attach expects a collider without a body; without this the slot would be listed twice and
    // its entry sought in the wrong tree.
    Detach(id.slot);
    if (body) Attach(id.slot, body);
}

PhysicsWorld::ColliderSlot& PhysicsWorld::LiveCollider(ColliderId id, const char* where) {
    return const_cast<ColliderSlot&>(std::as_const(*this).LiveCollider(id, where));
}

const PhysicsWorld::ColliderSlot& PhysicsWorld::LiveCollider(ColliderId id, const char* where) const {
    if (!Contains(id))
        throw std::out_of_range(
            fmt::format("PhysicsWorld::{}: collider {}:{} is not in this world", where, id.slot, id.generation));
    return colliders_[id.slot];
}

void PhysicsWorld::Attach(uint32_t slot, BodyId body) {
    ColliderSlot& c = colliders_[slot];
    // A disabled collider has no tree entry, so only its body and its place in the list change.
    if (c.proxy != AabbTree::None) stillTree_.Destroy(c.proxy);
    c.collider.body = body;
    c.moving = static_cast<int32_t>(moving_.size());
    moving_.push_back(slot);
    if (c.proxy != AabbTree::None) c.proxy = bodyTree_.Create(c.posed.box, slot);
}

void PhysicsWorld::Detach(uint32_t slot) {
    ColliderSlot& c = colliders_[slot];
    if (c.moving < 0) return;
    uint32_t last = moving_.back();
    moving_[c.moving] = last;
    // The moved entry learns its new place before this slot's index is set to -1, since the two
    // may be the same collider.
    colliders_[last].moving = c.moving;
    moving_.pop_back();
    c.moving = -1;
    c.collider.body = {};
    if (c.proxy != AabbTree::None) {
        bodyTree_.Destroy(c.proxy);
        c.proxy = stillTree_.Create(c.posed.box, slot);
    }
}

void PhysicsWorld::Enable(uint32_t slot) {
    ColliderSlot& c = colliders_[slot];
    c.collider.enabled = true;
    // Each enabling gets a new number. Contacts are keyed by it, so a collider switched off and on
    // between steps starts its contacts anew with Enter.
    c.incarnation = nextIncarnation_++;
    c.proxy = TreeOf(c).Create(c.posed.box, slot);
}

void PhysicsWorld::Disable(uint32_t slot) {
    ColliderSlot& c = colliders_[slot];
    c.collider.enabled = false;
    if (c.proxy != AabbTree::None) TreeOf(c).Destroy(c.proxy);
    c.proxy = AabbTree::None;
}

void PhysicsWorld::Repose(uint32_t slot) {
    ColliderSlot& c = colliders_[slot];
    c.posed = Pose(c.collider.shape, c.collider.placement);
}

void PhysicsWorld::UpdateTree(uint32_t slot, const Vec3& displacement) {
    ColliderSlot& c = colliders_[slot];
    if (c.proxy != AabbTree::None) TreeOf(c).Move(c.proxy, c.posed.box, displacement);
}

// Moves a collider with a body by as much as the body moved since the collider last followed it.
void PhysicsWorld::BringAlong(uint32_t slot) {
    // Needs a collider that has a body; PushOut checks this before calling.
    ColliderSlot& c = colliders_[slot];
    const Vec3& now = bodies_[c.collider.body.slot].body.position;
    Vec3 offset = now - c.bodyAt;
    if (offset == Vec3(0)) return;
    // Adding the difference keeps the collider's offset from its body: when the body goes from y 2
    // to 1.9, a collider at 2.5 goes to 2.4.
    c.collider.placement.position += offset;
    c.posed.MoveTo(c.collider.placement.position);
    c.bodyAt = now;
}

Vec3 PhysicsWorld::VelocityOf(const ColliderSlot& c) const {
    return c.collider.body ? bodies_[c.collider.body.slot].body.velocity : Vec3(0);
}

bool PhysicsWorld::Pushable(const ColliderSlot& c) const {
    return c.collider.body && !bodies_[c.collider.body.slot].body.isKinematic;
}

// --- The step

void PhysicsWorld::Step(float dt) {
    // The scene has already placed both bodies and colliders, so following is measured from here.
    // With an older mark, a body moved by the scene would carry its colliders a second time.
    for (uint32_t slot : moving_) colliders_[slot].bodyAt = bodies_[colliders_[slot].collider.body.slot].body.position;
    // Slot 0 is the empty placeholder and is skipped.
    for (size_t i = 1; i < bodies_.size(); ++i) {
        BodySlot& b = bodies_[i];
        if (!b.alive) continue;
        b.stepStart = b.body.position;
        if (b.body.isKinematic) continue;
        // Velocity changes before position, so gravity acts within the same step: from rest with
        // dt 0.02, the velocity becomes -0.1962 and the body drops 0.003924.
        if (b.body.useGravity) b.body.velocity += Gravity * dt;
        b.body.position += b.body.velocity * dt;
    }
    auto follow = [this] {
        for (uint32_t slot : moving_) {
            BringAlong(slot);
            const BodySlot& b = bodies_[colliders_[slot].collider.body.slot];
            // The displacement is the body's whole movement since the step began, in the second
            // pass as well as the first.
            UpdateTree(slot, b.body.position - b.stepStart);
        }
    };
    // Colliders must stand at their bodies' new positions before pairs are sought, and again after
    // PushOut has shifted the bodies, so that bounds and trees end the step up to date.
    follow();
    FindPairs();
    PushOut();
    follow();
    MakeEvents();
    // This step's pairs become the ones to compare with next time, and the old storage is reused
    // after FindPairs clears it.
    std::swap(previous_, pairs_);
}

void PhysicsWorld::FindPairs() {
    pairs_.clear();
    for (uint32_t i : moving_) {
        const ColliderSlot& c = colliders_[i];
        if (!c.collider.enabled) continue;
        auto consider = [&](uint32_t j) {
            const ColliderSlot& o = colliders_[j];
            if (!Layers::Collides(c.collider.layer, o.collider.layer)) return true;
            Overlap overlap;
            if (!TestOverlap(c.posed, o.posed, overlap)) return true;
            // The collider enabled first is always a, so a pair has the same key in every step
            // whichever side found it.
            bool first = c.incarnation < o.incarnation;
            uint32_t a = first ? i : j, b = first ? j : i;
            const ColliderSlot& ca = colliders_[a];
            const ColliderSlot& cb = colliders_[b];
            Pair pair;
            // Incarnations 3 and 7 give 3 in the upper half and 7 in the lower, so keys sort by a
            // and then by b. StillLive takes the halves apart again.
            pair.key = (uint64_t(ca.incarnation) << 32) | cb.incarnation;
            pair.a = IdOf(a);
            pair.b = IdOf(b);
            pair.kind = ca.collider.isTrigger || cb.collider.isTrigger ? ContactKind::Trigger : ContactKind::Collision;
            // TestOverlap's normal points towards its first argument, here c, so it is turned
            // round when c becomes b. The velocity is taken before PushOut alters it, so events
            // report the speed at impact.
            pair.record = {overlap.point, first ? overlap.normal : -overlap.normal, overlap.depth,
                           VelocityOf(ca) - VelocityOf(cb)};
            pairs_.push_back(pair);
            return true;
        };
        // Colliders without a body never search themselves, so these pairs cannot turn up twice.
        stillTree_.Query(c.posed.box, consider);
        bodyTree_.Query(c.posed.box, [&](uint32_t j) {
            // Both sides move, so the lower slot takes the pair; parts of one body never meet.
            if (j <= i || colliders_[j].collider.body == c.collider.body) return true;
            return consider(j);
        });
    }
    // MakeEvents merges by key and needs this order; it also makes the order of pushes independent
    // of how the trees return their results.
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

// One pass in pair order: each non-kinematic body leaves what it sank into, down to RestingDepth, and loses the
// velocity that drives it further in. Two such bodies share the push and the loss evenly.
void PhysicsWorld::PushOut() {
    for (const Pair& pair : pairs_) {
        if (pair.kind != ContactKind::Collision) continue;
        uint32_t sa = pair.a.slot, sb = pair.b.slot;
        bool pushA = Pushable(colliders_[sa]), pushB = Pushable(colliders_[sb]);
        if (!pushA && !pushB) continue;
        // An earlier pair may have moved either body, so the colliders catch up and the overlap is
        // tested again. A body already pushed clear is then not pushed twice.
        if (colliders_[sa].collider.body) BringAlong(sa);
        if (colliders_[sb].collider.body) BringAlong(sb);
        Overlap overlap;
        if (!TestOverlap(colliders_[sa].posed, colliders_[sb].posed, overlap)) continue;
        const Vec3& n = overlap.normal;
        // An overlap shallower than RestingDepth gets no push, but its closing velocity is still
        // removed below.
        float push = std::max(0.0f, overlap.depth - RestingDepth);
        Body* a = pushA ? &bodies_[colliders_[sa].collider.body.slot].body : nullptr;
        Body* b = pushB ? &bodies_[colliders_[sb].collider.body.slot].body : nullptr;
        // Negative means approaching, as the normal points from b to a. If a falls at (0, -3, 0)
        // onto a still b with normal (0, 1, 0), this is -3 and a's velocity becomes zero; motion
        // along the surface would be kept.
        float closing = glm::dot(VelocityOf(colliders_[sa]) - VelocityOf(colliders_[sb]), n);
        // If only b can be pushed, a's share is 0 and b's is 1.
        float shareA = a && b ? 0.5f : a ? 1.0f : 0.0f;
        float shareB = 1.0f - shareA;
        if (a) a->position += n * (push * shareA);
        if (b) b->position -= n * (push * shareB);
        if (closing < 0) {
            if (a) a->velocity -= n * (closing * shareA);
            if (b) b->velocity += n * (closing * shareB);
        }
    }
}

bool PhysicsWorld::StillLive(const Pair& pair) const {
    auto live = [this](ColliderId id, uint32_t incarnation) {
        // Contains must come first, as it checks that the slot may be indexed. The incarnation
        // then catches a collider that was disabled and enabled again since the pair was recorded.
        return Contains(id) && colliders_[id.slot].collider.enabled && colliders_[id.slot].incarnation == incarnation;
    };
    return live(pair.a, uint32_t(pair.key >> 32)) && live(pair.b, uint32_t(pair.key));
}

void PhysicsWorld::MakeEvents() {
    events_.clear();
    auto emit = [this](ContactPhase phase, const Pair& pair) {
        events_.push_back({phase, pair.kind, pair.a, pair.b, colliders_[pair.a.slot].collider.owner,
                           colliders_[pair.b.slot].collider.owner, pair.record});
    };
    size_t i = 0, j = 0;
    // Walks both sorted lists together. Previous keys {1, 4} and current keys {4, 6} give Exit for
    // 1, Stay for 4 and Enter for 6.
    while (i < previous_.size() || j < pairs_.size()) {
        if (j == pairs_.size() || (i < previous_.size() && previous_[i].key < pairs_[j].key)) {
            // A pair with a removed, disabled or re-enabled side ends without an Exit, so the emit
            // below never reads the owner of a slot that has been reused.
            if (StillLive(previous_[i])) emit(ContactPhase::Exit, previous_[i]);
            ++i;
        } else if (i == previous_.size() || pairs_[j].key < previous_[i].key) {
            emit(ContactPhase::Enter, pairs_[j]);
            ++j;
        } else {
            // A changed trigger flag turns the contact into the other kind, so the old one ends
            // and a new one begins. No StillLive check is needed, because a key found this step
            // proves both incarnations are current.
            if (previous_[i].kind == pairs_[j].kind) {
                emit(ContactPhase::Stay, pairs_[j]);
            } else {
                emit(ContactPhase::Exit, previous_[i]);
                emit(ContactPhase::Enter, pairs_[j]);
            }
            ++i;
            ++j;
        }
    }
}
