#pragma once
// The run camera's framing on top of the rig's follow: when the rig's collider meets a CameraTarget's trigger, the
// camera blends from the pose it had then to the marker's pose (world x and y, rotation, and the follow's depth
// offset) as it covers the remaining depth to the marker. The rig's follow moves the depth; the camera's own local
// depth stays as it was at waking. Markers are adopted whether or not the controller is enabled; the run scene enables
// it once the intro is over and disables it at the player's death.

#include <limits>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Camera;
class CameraTarget;
class FollowMulti;

class MainSceneCamera : public Component {
public:
    static void Describe(Type<MainSceneCamera>& type);

    Ref<Camera> cam;
    /// Only its offset is written.
    Ref<FollowMulti> follow;

    float cameraLocalZ = 0;
    /// The pose when the current blend began.
    Vec2 initialPosition{0, 0};
    Quat initialRotation{1, 0, 0, 0};
    float initialFollowOffset = 0;
    float initialDistanceToTarget = 0;
    Ref<CameraTarget> target;

    /// Depth from the camera to the marker, at least 0; the largest float without a marker.
    float distanceToTarget() const;
    /// 0 when the blend begins, 1 when the camera reaches the marker's depth.
    float progressIn() const;
    /// Adopts a marker: it leaves its row and stays where it is, and the previous marker goes.
    void SetTarget(CameraTarget& marker);

    void Created() override;
    void Frame() override;
    void TriggerEntered(Collider& other) override;

private:
    Transform* camTransform() const;
    void RecordStart();
};
