#include "effects/simple_ccd.h"

#include <stdexcept>

#include "platform/scene/type.h"

namespace {

/// The shortest rotation from direction `from` to direction `to`; none when either is zero.
Quat FromTo(const Vec3& from, const Vec3& to) {
    float a = glm::length(from), b = glm::length(to);
    if (a < 1e-6f || b < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 u = from / a, v = to / b;
    float d = glm::dot(u, v);
    if (d > 0.999999f) return Quat(1, 0, 0, 0);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis across `u`.
        Vec3 axis = glm::cross(Vec3(1, 0, 0), u);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3(0, 1, 0), u);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    Vec3 c = glm::cross(u, v);
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

}  // namespace

void SimpleCCD::Describe(Type<SimpleCCD>& type) {
    type.Base<Component>()
        .Field("iterations", &SimpleCCD::iterations)
        .Field("target", &SimpleCCD::target)
        .Field("endTransform", &SimpleCCD::endTransform)
        .Action("CalculateIK", &SimpleCCD::CalculateIK);
}

void SimpleCCD::AfterFrame() {
    if (!target || !endTransform) return;
    for (int i = 0; i < iterations; ++i) CalculateIK();
}

void SimpleCCD::CalculateIK() {
    GameObject* end = endTransform.get();
    if (!end || !target) return;
    Transform& root = transform();
    // Checked before anything turns: walking up from an end outside the chain would turn objects it does not own.
    Transform* joint = end->transform().parent();
    while (joint && joint != &root) joint = joint->parent();
    if (!joint)
        throw std::runtime_error(gameObject().path() + ": the chain's end " + end->path() + " is not below the solver");
    for (joint = end->transform().parent();; joint = joint->parent()) {
        RotateTowardsTarget(*joint);
        if (joint == &root) break;
    }
}

void SimpleCCD::RotateTowardsTarget(Transform& joint) {
    Vec3 t = joint.InverseTransformPoint(target->transform().position());
    Vec3 e = joint.InverseTransformPoint(endTransform->transform().position());
    t.z = 0;
    e.z = 0;
    Quat q = FromTo(e, t);
    // The joint's right axis turns by q; the rotation that takes world right to it becomes the joint's.
    joint.SetRotation(FromTo(Vec3(1, 0, 0), q * joint.right()));
}
