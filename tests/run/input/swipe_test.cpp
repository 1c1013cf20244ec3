/*
 * Follows touches from the input queue through the GenericInput hub to SwipeGesture, and from
 * there to the swipe controller, which turns a swipe into a hop. Swipes owns the hub and collects
 * what the gestures report in one vector; Stroke and Wait drive the frames, since a swipe's speed
 * comes from positions and frame times. The direction test calls Judge directly and needs no
 * world. The last test is about the gamepad instead: a knob that follows the left stick.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "run/input/generic_input.h"
#include "run/input/joystick_position.h"
#include "run/input/player_controller_swipe.h"
#include "run/input/swipe_gesture.h"
#include "run/input_kit.h"
#include "screens/log_catcher.h"

namespace {

using Direction = SwipeGesture::Direction;

TEST(SwipeJudge, TheHorizontalAxisDecidesFirstAndABarredDirectionYieldsNothing) {
    struct Case {
        Vec2 velocity;
        Direction allowed;
        std::optional<Direction> judged;
    } cases[] = {
        {{-8, 9}, Direction::Any, Direction::Left},    // up and left: left, tested first
        {{-8, 9}, Direction::Vertical, std::nullopt},  // left is barred and up is not tried
        {{6, 0}, Direction::Any, Direction::Right},
        {{0, 6}, Direction::Any, Direction::Up},
        {{0, -6}, Direction::Vertical, Direction::Down},
        {{5, -5}, Direction::Any, std::nullopt},  // exactly the threshold is no swipe
        {{0, 0}, Direction::Any, std::nullopt},
    };
    // The comparison is strict: 6 passes the threshold of 5 and 5 does not. For (-8, 9) the x part
    // passes already, so the answer is Left or nothing, although the y part is larger.
    for (const Case& c : cases)
        EXPECT_EQ(SwipeGesture::Judge(c.velocity, 5, c.allowed), c.judged)
            << c.velocity.x << ", " << c.velocity.y << " allowed " << static_cast<int>(c.allowed);
}

class Swipes : public InputWorld {
protected:
    Swipes() { hub = &GameObject::Create("managers").AddComponent<GenericInput>(); }

    // The object stays inactive while the fingers, the direction and the handler are set, so that
    // the gesture is first enabled with its settings in place. Gestures made in one test share
    // `swipes`, so a test that needs a fresh count clears it.
    SwipeGesture& Gesture(std::vector<int> fingers, Direction direction = Direction::Any) {
        GameObject& object = GameObject::Create("gesture");
        object.SetActive(false);
        SwipeGesture& gesture = object.AddComponent<SwipeGesture>();
        gesture.fingerIds = std::move(fingers);
        gesture.direction = direction;
        gesture.onSwipe.Add(nullptr, [this](Vec2 v, Direction d) { swipes.emplace_back(v, d); });
        object.SetActive(true);
        return gesture;
    }

    /// A touch of one finger along the points, one frame of `step` seconds per point.
    void Stroke(int finger, std::vector<Vec2> points, float step = 1.0f / 60) {
        // Four points give Began, Moved, Moved, Ended, and two give Began, Ended. A single point
        // gives Began alone, because the first index is tested before the last, and the finger
        // then stays down.
        for (size_t i = 0; i < points.size(); ++i) {
            const TouchPhase phase = i == 0                   ? TouchPhase::Began
                                     : i + 1 == points.size() ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            Input::QueueTouch(finger, phase, points[i]);
            Frame(step);
        }
    }

    /// Lets the finger histories age: frames are at most 1/20 s long.
    void Wait(float seconds) {
        // Runs whole frames, so the wait can be longer than asked: 0.12 s takes three frames, 0.15
        // s.
        for (float waited = 0; waited < seconds; waited += 0.05f) Frame(0.05f);
    }

    GenericInput* hub = nullptr;
    std::vector<std::pair<Vec2, Direction>> swipes;
};

TEST_F(Swipes, AFastStrokeSwipesOnceInInchesPerSecond) {
    Gesture({0});
    // 36 pixels a frame at 60 frames a second and 72 dots per inch: 30 inches a second to the left.
    Stroke(0, {{400, 300}, {364, 300}, {328, 300}, {292, 300}});
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].second, Direction::Left);
    EXPECT_NEAR(swipes[0].first.x, -30, 0.5f);

    swipes.clear();
    // Without this pause the slow stroke would be measured together with samples of the fast one
    // and could count as a swipe.
    Wait(0.2f);
    // One pixel a frame on each axis is 60 pixels a second, about 0.83 inches a second at 72 dots
    // per inch.
    Stroke(0, {{400, 300}, {399, 301}, {398, 302}});
    EXPECT_TRUE(swipes.empty()) << "a slow stroke is no swipe";
}

TEST_F(Swipes, ATapWithoutMovesMeasuresNothingOnceOldSamplesHaveAged) {
    Gesture({0});
    Stroke(0, {{400, 300}, {400, 300}}, 0.05f);
    EXPECT_TRUE(swipes.empty());

    // A fast stroke, then at once a tap elsewhere: the tap measures from the stroke's samples, still young.
    Wait(0.2f);
    Stroke(0, {{100, 300}, {130, 300}, {160, 300}}, 0.02f);
    ASSERT_EQ(swipes.size(), 1u);
    swipes.clear();
    // The finger does not move, but the stroke's samples around x = 160 are at most a few
    // hundredths of a second old. The way from there to 400 counts as movement to the right.
    Stroke(0, {{400, 300}, {400, 300}}, 0.02f);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].second, Direction::Right);
}

TEST_F(Swipes, NoSwipeWhileTheGameStandsStill) {
    Gesture({0});
    world.SetTimeScale(0);
    // At a normal time scale this would be far above a swipe's speed: 100 pixels a frame are 6000
    // a second, or 83 inches.
    Stroke(0, {{400, 300}, {300, 300}, {200, 300}});
    EXPECT_TRUE(swipes.empty());
}

TEST_F(Swipes, AGestureOfFingerOneAloneNeverSwipes) {
    Gesture({1});
    Stroke(1, {{400, 300}, {364, 300}, {328, 300}});
    EXPECT_TRUE(swipes.empty()) << "finger 1 is not below its one entry";
}

TEST_F(Swipes, TheHubEndsATouchThatThePlatformDropped) {
    struct Ends : Component {
        static void Describe(Type<Ends>& type) { type.Base<Component>(); }
        std::vector<TouchPhase> phases;
        void OnEnded(const GenericTouch& touch) { phases.push_back(touch.phase); }
    };
    Ends& ends = GameObject::Create("ends").AddComponent<Ends>();
    // Of the three callbacks the middle one is set, and the phases recorded below show that it is
    // the one for the end of a touch.
    hub->AddListener<Ends>(2, &ends, nullptr, &Ends::OnEnded, nullptr);
    // Made before the call with finger 10, so that it is there to catch the error.
    LogCatcher log;
    hub->AddListener<Ends>(10, &ends, nullptr, &Ends::OnEnded, nullptr);
    EXPECT_TRUE(log.Has("fingerId must be between 0 and 9, inclusive", LogKind::Error));

    Input::QueueTouch(2, TouchPhase::Began, {10, 10});
    Frame();
    ASSERT_NE(hub->activeTouch(2), nullptr);
    Input::Reset();  // the platform forgets the touch without an end
    Frame();
    EXPECT_EQ(ends.phases, std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_EQ(hub->activeTouch(2), nullptr);
    Frame();
    EXPECT_EQ(ends.phases.size(), 1u) << "ended once";
}

TEST_F(Swipes, PixelsBecomeInchesAtTheFallbackDensity) {
    // A density of 0 means unknown and falls back to 72 dots per inch: 144 / 72 = 2. A known
    // density is used as it is: 144 / 288 = 0.5.
    Input::SetScreen(800, 600, 0);
    EXPECT_FLOAT_EQ(GenericInput::ApproximateInches(144.0f), 2);
    Input::SetScreen(800, 600, 288);
    EXPECT_FLOAT_EQ(GenericInput::ApproximateInches(144.0f), 0.5f);
}

TEST_F(Swipes, TheSwipeControllerHopsOnTheSideGestures) {
    SwipeGesture& left = Gesture({0}, Direction::Left);
    SwipeGesture& right = Gesture({0}, Direction::Right);
    auto& controller = GameObject::Create("swipes").AddComponent<PlayerControllerSwipe>();
    controller.swipeLeft = &left;
    controller.swipeRight = &right;
    // The gestures were assigned after AddComponent had made the controller, so it is switched off
    // and on again to be enabled with both of them in place.
    controller.SetEnabled(false);
    controller.SetEnabled(true);
    controller.SetPlayer(player, target);

    // Both gestures watch finger 0, but this stroke goes right, which the left gesture's direction
    // bars, so one hop arrives and not two.
    Stroke(0, {{400, 300}, {460, 300}, {520, 300}});
    Frame();
    EXPECT_EQ(target->moves, std::vector<Index2>{Index2(1, 1)});

    controller.SetEnabled(false);
    Stroke(0, {{400, 300}, {340, 300}, {280, 300}});
    Frame();
    EXPECT_EQ(target->moves.size(), 1u) << "a disabled controller does not listen";
}

TEST_F(Swipes, TheJoystickKnobFollowsAPushBeyondItsDeadZone) {
    GameObject& base = GameObject::Create("stick");
    base.transform().SetPosition({5, 5, 0});
    GameObject& knob = GameObject::Create("knob", &base.transform());
    knob.transform().SetLocalPosition({0, 0, 2});
    knob.AddComponent<JoystickPosition>();
    Frame();
    EXPECT_EQ(knob.transform().position(), Vec3(5, 5, 2));
    Input::QueuePadAxis(PadAxis::LeftX, 0.3f);
    Input::QueuePadAxis(PadAxis::LeftY, 0.3f);
    Frame();
    EXPECT_EQ(knob.transform().position(), Vec3(5, 5, 2)) << "a small push stays inside the dead zone";
    Input::QueuePadAxis(PadAxis::LeftX, 1);
    // Set back from 0.3, so that the expected offset is 1 along x alone: the base at (5, 5, 0)
    // plus the local (1, 0, 2) is (6, 5, 2).
    Input::QueuePadAxis(PadAxis::LeftY, 0);
    Frame();
    EXPECT_NEAR(glm::distance(knob.transform().position(), Vec3(6, 5, 2)), 0, 1e-5f);
}

}  // namespace
