#pragma once
// A body that moves its object's colliders (and those of its children without a body of their own). A kinematic body
// goes where its transform is put; any other integrates its velocity and gravity, is pushed out of solid colliders,
// and writes its position back to the transform after each physics step.

#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

class PhysicsScene;

class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    bool isKinematic = false;
    bool useGravity = true;

    Vec3 velocity() const;
    void SetVelocity(const Vec3& velocity);
    void SetKinematic(bool kinematic);
    BodyId id() const { return id_; }

    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    friend class PhysicsScene;

    BodyId id_;
    Vec3 velocity_{0};
    uint64_t placedVersion_ = 0;
    bool placedKinematic_ = false;
    bool placedGravity_ = true;
    int listed_ = -1;
};
