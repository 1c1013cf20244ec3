/*
 * Connects collider components to the current physics scene: enabling and disabling add and remove
 * them there, and `id_` names the engine's collider while there is one.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/type.h"

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>().Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

void MeshCollider::Describe(Type<MeshCollider>& type) { type.Base<Collider>(); }

void Collider::SetTrigger(bool trigger) { isTrigger = trigger; }

Bounds Collider::bounds() const {
    // Without an engine collider the result is an empty box at the object's position, ignoring
    // `center`.
    if (!id_) return {transform().position(), Vec3(0)};
    return PhysicsScene::Current().engine().bounds(id_);
}

void Collider::ShapeChanged() {
    if (id_) PhysicsScene::Current().ShapeChanged(*this);
}

void Collider::Enabled() { PhysicsScene::Current().Add(*this); }
void Collider::Disabled() { PhysicsScene::Current().Remove(*this); }
void Collider::Destroyed() {
    if (id_) {
        PhysicsScene::Current().engine().RemoveCollider(id_);
        // Clearing the id makes later calls to bounds and ShapeChanged skip the engine's removed
        // collider.
        id_ = {};
    }
}

Rigidbody* Collider::attachedRigidbody() const { return body_.get(); }
