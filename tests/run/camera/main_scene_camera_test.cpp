/*
 * Checks how the run's camera eases from its place on the rig to the pose of a marker as the rig
 * carries it forward. The blend goes by depth alone: the distance left to the marker, against the
 * distance at adoption, gives a progress that drives the camera's x, y and rotation and the
 * follow's offset. A marker is handed to SetTarget, the controller is enabled, and the rig is
 * moved and a frame run before the result is read.
 */
#include "run/camera/main_scene_camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/clock_kit.h"
#include "foundation/core/follow_multi.h"
#include "platform/render/camera.h"
#include "run/camera/camera_target.h"

namespace {

MATCHER_P(Near, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

/// The run's rig: the follow at the origin and the camera on it at (0, 18, -12.5), pitched down.
class RunCamera : public ClockWorld {
protected:
    RunCamera() {
        rig.transform().SetPosition({0, 0, 0});
        follow = &rig.AddComponent<FollowMulti>();
        // x and y start away from zero, so a test can see them zeroed by a blend or left alone
        // when none takes place.
        follow->offset = {3, 3, 0};
        camera.transform().SetLocalPosition({0, 18, -12.5f});
        camera.transform().SetLocalRotation(Math::Euler({41, 0, 0}));
        camera.AddComponent<Camera>();
        controller = &rig.AddComponent<MainSceneCamera>();
        controller->cam = camera.GetComponent<Camera>();
        controller->follow = follow;
        controller->Created();  // wakes again, now with its references set as content sets them
        world.Frame(0.01f);
    }

    // The marker hangs under a row so that a test can see it leave its parent on adoption. Its
    // pitch of 60 against the camera's 41 gives the rotation something to blend.
    CameraTarget& Marker(Vec3 position, float followOffset) {
        GameObject& row = GameObject::Create("row");
        row.transform().SetPosition({0, 0, position.z});
        GameObject& marker = GameObject::Create("marker", &row.transform());
        marker.transform().SetPosition(position);
        marker.transform().SetRotation(Math::Euler({60, 0, 0}));
        auto& target = marker.AddComponent<CameraTarget>();
        target.followOffset = followOffset;
        return target;
    }
    /// Moves the rig so that the camera stands at world depth z.
    void CameraAtDepth(float z) { rig.transform().SetPosition({0, 0, z + 12.5f}); }

    // These initialisers run before the constructor's body and in order of declaration, so rig
    // must stay above camera, which is created as its child.
    GameObject& rig = GameObject::Create("rig");
    GameObject& camera = GameObject::Create("camera", &rig.transform());
    FollowMulti* follow = nullptr;
    MainSceneCamera* controller = nullptr;
};

TEST_F(RunCamera, ItWakesDisabledAndWithoutAMarkerBlendsNothing) {
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(controller->cameraLocalZ, -12.5f);
    // The largest float stands for having no marker.
    EXPECT_EQ(controller->distanceToTarget(), std::numeric_limits<float>::max());
    controller->SetEnabled(true);
    world.Frame(0.01f);
    EXPECT_THAT(camera.transform().position(), Near(Vec3(0, 18, -12.5f)));
}

TEST_F(RunCamera, ItBlendsPositionRotationAndFollowDepthAsItClosesOnTheMarker) {
    CameraTarget& marker = Marker({2, 10, 10}, 4);
    controller->SetTarget(marker);
    EXPECT_EQ(marker.transform().parent(), nullptr) << "the marker leaves its row";
    // From the camera's depth of -12.5 to the marker's 10 is 22.5, and progress is measured
    // against this.
    EXPECT_FLOAT_EQ(controller->initialDistanceToTarget, 22.5f);

    controller->SetEnabled(true);
    // The camera sits 12.5 behind the rig, so the rig goes to 11.25. Of the 22.5 there is 11.25
    // left, a progress of 0.5.
    CameraAtDepth(-1.25f);  // half way
    world.Frame(0.01f);
    EXPECT_NEAR(controller->progressIn(), 0.5f, 1e-5f);
    // Half way, x has gone from 0 to 1 on its way to 2 and y from 18 to 14 on its way to 10, while
    // z is just where the rig brought the camera.
    EXPECT_THAT(camera.transform().position(), Near(Vec3(1, 14, -1.25f)));
    EXPECT_EQ(camera.transform().localPosition().z, -12.5f) << "the rig keeps the depth";
    // Half way between pitches of 41 and 60 degrees is 50.5.
    EXPECT_THAT(Math::ToEuler(camera.transform().rotation()), Near(Vec3(50.5f, 0, 0)));
    EXPECT_THAT(follow->offset, Near(Vec3(0, 0, 2))) << "the follow's x and y are zeroed";

    CameraAtDepth(10);
    world.Frame(0.01f);
    // Read at the marker's own depth, where the blend is complete; the next 10 of depth may add
    // nothing but z.
    Vec3 reached = camera.transform().position();
    CameraAtDepth(20);
    world.Frame(0.01f);
    EXPECT_THAT(camera.transform().position(), Near(reached + Vec3(0, 0, 10)))
        << "past the marker's depth only the rig moves";
}

TEST_F(RunCamera, AMarkerMetWhileDisabledBlendsFromThePoseAtAdoption) {
    CameraTarget& marker = Marker({0, 8, 10}, 0);
    controller->SetTarget(marker);
    CameraAtDepth(-1.25f);
    world.Frame(0.01f);
    EXPECT_THAT(camera.transform().position(), Near(Vec3(0, 18, -1.25f))) << "nothing while disabled";
    // Enabling late does not restart the blend. It still begins at the pose held at depth -12.5,
    // so half way y is 13, midway between 18 and 8.
    controller->SetEnabled(true);
    world.Frame(0.01f);
    EXPECT_THAT(camera.transform().position(), Near(Vec3(0, 13, -1.25f)));
}

TEST_F(RunCamera, AMarkerAtTheCamerasDepthIsAdoptedButBlendsNothingAndTheNextReplacesIt) {
    // A marker at the camera's own depth makes the initial distance zero, and no progress can be
    // had by dividing by that. The pose and the follow's offset have to stay as they were, x and y
    // included.
    CameraTarget& first = Marker({5, 0, -12.5f}, 9);
    controller->SetTarget(first);
    controller->SetEnabled(true);
    world.Frame(0.01f);
    EXPECT_EQ(controller->target.get(), &first);
    EXPECT_THAT(camera.transform().position(), Near(Vec3(0, 18, -12.5f)));
    EXPECT_THAT(follow->offset, Near(Vec3(3, 3, 0)));

    // Taken before the second adoption, because first refers to a component that is gone after the
    // next frame; the Ref can still be asked.
    Ref<GameObject> firstObject = &first.gameObject();
    controller->SetTarget(Marker({0, 8, 10}, 0));
    world.Frame(0.01f);
    EXPECT_FALSE(firstObject) << "the previous marker is destroyed";
}

}  // namespace
