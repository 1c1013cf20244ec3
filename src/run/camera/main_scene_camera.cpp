/*
 * Blends the camera toward a marker by depth covered, not by time. Touching a marker's trigger
 * calls SetTarget, which records the current pose and distance; Frame then turns the remaining
 * distance into progress and feeds it to the marker's curves. Frame does nothing without a marker
 * or once its depth is reached, so the last pose stays.
 */
#include "run/camera/main_scene_camera.h"

#include <algorithm>

#include "foundation/core/follow_multi.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/camera/camera_target.h"

namespace {

/// Normalised linear blend along the shorter arc, the factor clamped to 0..1.
Quat Nlerp(Quat from, Quat to, float t) {
    t = Math::Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign here avoids the long
    // way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void MainSceneCamera::Describe(Type<MainSceneCamera>& type) {
    type.Base<Component>()
        .Field("cam", &MainSceneCamera::cam)
        .Field("follow", &MainSceneCamera::follow)
        .Property("distanceToTarget", &MainSceneCamera::distanceToTarget)
        .Property("progressIn", &MainSceneCamera::progressIn);
}

Transform* MainSceneCamera::camTransform() const { return cam ? &cam->transform() : &transform(); }

float MainSceneCamera::distanceToTarget() const {
    CameraTarget* marker = target.get();
    if (!marker) return std::numeric_limits<float>::max();
    return std::max(marker->transform().position().z - camTransform()->position().z, 0.0f);
}

// The distance runs down while progress runs up: from 10 at the start, 4 left gives 0.6. Passing
// the marker gives 1, as the distance stops at 0.
float MainSceneCamera::progressIn() const {
    return Math::Clamp01(Math::InverseLerp(initialDistanceToTarget, 0, distanceToTarget()));
}

void MainSceneCamera::RecordStart() {
    Transform& camera = *camTransform();
    Vec3 position = camera.position();
    initialPosition = {position.x, position.y};
    initialRotation = camera.rotation();
    initialFollowOffset = follow ? follow->offset.z : 0;
}

void MainSceneCamera::Created() {
    RecordStart();
    cameraLocalZ = camTransform()->localPosition().z;
    SetEnabled(false);
}

void MainSceneCamera::SetTarget(CameraTarget& marker) {
    // Switched off first so that the same trigger does not adopt the marker again.
    if (Collider* trigger = marker.GetComponent<Collider>()) trigger->SetEnabled(false);
    marker.transform().SetParent(nullptr, true);
    // An adopted marker has no parent row to take it away, so it is destroyed when replaced.
    // Adopting the current one again must not destroy it.
    if (CameraTarget* previous = target.get(); previous && previous != &marker) Destroy(previous->gameObject());
    target = &marker;
    RecordStart();
    // Needs target already set, because distanceToTarget reads it.
    initialDistanceToTarget = distanceToTarget();
}

void MainSceneCamera::TriggerEntered(Collider& other) {
    if (CameraTarget* marker = other.GetComponent<CameraTarget>()) SetTarget(*marker);
}

void MainSceneCamera::Frame() {
    CameraTarget* marker = target.get();
    if (!marker || distanceToTarget() <= 0) return;
    float p = progressIn();
    Transform& camera = *camTransform();
    Vec3 start{initialPosition.x, initialPosition.y, 0};
    Vec3 goal = marker->transform().position();
    // The depth set here is thrown away: the local position written below brings back
    // cameraLocalZ, leaving depth to the rig.
    camera.SetPosition(start + (goal - start) * Math::Clamp01(marker->positionCurve.Evaluate(p)));
    Vec3 world = camera.position();
    camera.SetLocalPosition({world.x, world.y, cameraLocalZ});
    camera.SetRotation(Nlerp(initialRotation, marker->transform().rotation(), marker->rotationCurve.Evaluate(p)));
    if (follow)
        follow->offset = {0, 0,
                          Math::Lerp(initialFollowOffset, marker->followOffset, marker->followOffsetCurve.Evaluate(p))};
}
