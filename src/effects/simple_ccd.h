#pragma once
// A two-dimensional inverse-kinematics solver by cyclic coordinate descent: after every frame, `iterations` passes
// turn each joint from the end's parent up to this object (the chain's root) so that the end points at the target,
// in the joints' local x-y planes.

#include "platform/scene/game_object.h"

class SimpleCCD : public Component {
public:
    static void Describe(Type<SimpleCCD>& type);

    /// One pass over the chain. Throws, turning nothing, when the end is not strictly below this object.
    void CalculateIK();
    /// Turns one joint so that the end points at the target within its local x-y plane.
    void RotateTowardsTarget(Transform& joint);
    void AfterFrame() override;

    int iterations = 5;
    Ref<GameObject> target;
    /// The chain's end, strictly below this object.
    Ref<GameObject> endTransform;
};
