/*
 * Runs scrolling, spinning and counting components over frames of 1/60 s and compares where they
 * stand part-way and at the end with values worked out by hand. MakeList supplies the scroll view
 * for the first two tests, and the others create bare objects. Add sets the fields before a
 * component's creation step, so a spinner or counter has its rate and range from its first frame.
 * Sixty frames stand for one second throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/scroll_rect.h"
#include "screens/widgets/number_animator.h"
#include "screens/widgets/scroll_rect_animator.h"
#include "screens/widgets/spinner.h"
#include "widget_scene.h"

namespace {

class MotionTest : public WidgetScene {
protected:
    /// A view 100 wide over a list 300 wide, so that the list can scroll by 200.
    ScrollRect& MakeList() {
        RectTransform& view = ui.Panel("view", Vec2(0), Vec2(100, 40));
        RectTransform& list = ui.Element("list", Vec2(0), Vec2(300, 40), &view);
        // Anchor and pivot sit on the left edge, so the extra 200 of the list's width hangs out to
        // the right.
        list.anchorMin = list.anchorMax = Vec2(0, 0.5f);
        list.pivot = Vec2(0, 0.5f);
        return Add<ScrollRect>(view.gameObject(), [&](ScrollRect& s) {
            s.content = &list;
            s.vertical = false;
            // Without inertia the list does not drift on by itself, so its position comes from
            // what the test or the animator sets.
            s.inertia = false;
            s.movementType = MovementType::Clamped;
        });
    }
};

TEST_F(MotionTest, ScrollingEasesOutToItsTargetAndAnOffsetStopsAtTheEnd) {
    ScrollRect& list = MakeList();
    auto& animator = Add<ScrollRectAnimator>(GameObject::Create("arrows"), [&](ScrollRectAnimator& a) {
        a.scroll = &list;
        a.scrollDuration = 1;
    });
    Frames(1);
    struct Case {
        float from, offset, to;
    } cases[] = {{0.9f, 0.3f, 1}, {0.2f, -0.5f, 0}, {0.2f, 0.3f, 0.5f}};
    for (const Case& c : cases) {
        list.SetHorizontalNormalizedPosition(c.from);
        Frames(1);
        // The target is held within 0 and 1: 0.9 + 0.3 stops at 1 and 0.2 - 0.5 stops at 0, while
        // 0.2 + 0.3 reaches 0.5. Half-way in time these scrolls stand near 0.975, 0.05 and 0.425.
        animator.ScrollByX(c.offset);
        Frames(30);  // half the time: ease-out has covered three quarters of the way
        EXPECT_NEAR(list.horizontalNormalizedPosition(), c.from + (c.to - c.from) * 0.75f, 0.02f) << c.from;
        // With the 30 frames before, this makes 61, one more than the duration of 1 s, so rounding
        // in the frame times cannot leave the scroll short.
        Frames(31);
        EXPECT_NEAR(list.horizontalNormalizedPosition(), c.to, 1e-4f) << c.from << " by " << c.offset;
    }
}

TEST_F(MotionTest, StoppingAScrollLeavesTheListWhereItIs) {
    ScrollRect& list = MakeList();
    auto& animator =
        Add<ScrollRectAnimator>(GameObject::Create("arrows"), [&](ScrollRectAnimator& a) { a.scroll = &list; });
    Frames(1);
    animator.ScrollToEndX();
    Frames(20);
    animator.Stop();
    float reached = list.horizontalNormalizedPosition();
    EXPECT_GT(reached, 0.3f);
    // A stopped tween counts as complete although the list has not reached its end.
    EXPECT_TRUE(animator.tween()->complete);
    Frames(30);
    EXPECT_FLOAT_EQ(list.horizontalNormalizedPosition(), reached);
}

TEST_F(MotionTest, ASpinnerTurnsAtItsRateEitherWayAndResetsToWhereItBegan) {
    struct Case {
        bool reversed;
        float yaw;
    } cases[] = {{false, 45}, {true, -45}};
    for (const Case& c : cases) {
        GameObject& stand = GameObject::Create("stand");
        stand.transform().SetLocalEulerAngles(Vec3(0, 10, 0));
        auto& spinner = Add<Spinner>(stand, [&](Spinner& s) {
            s.angle = Vec3(0, 90, 0);
            s.speed = 0.5f;
            s.reversed = c.reversed;
        });
        Frames(60);
        // Angles are brought into 0 to 360 before they are compared. 90 degrees at speed 0.5 for 1
        // s is 45, so the yaw is 10 + 45 = 55, or 10 - 45 = -35, which reads as 325.
        float yaw = std::fmod(stand.transform().localEulerAngles().y + 360, 360.0f);
        EXPECT_NEAR(yaw, std::fmod(10 + c.yaw + 360, 360.0f), 0.05f) << "reversed " << c.reversed;
        spinner.Reset();
        EXPECT_NEAR(stand.transform().localEulerAngles().y, 10, 1e-3f);
        // Switched off so that this stand does not go on turning during the next case.
        stand.SetActive(false);
    }
}

TEST_F(MotionTest, AWorldSpinnerTurnsAboutTheWorldsAxesUnderATurnedParent) {
    GameObject& parent = GameObject::Create("tilted");
    parent.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    GameObject& child = GameObject::Create("wheel", &parent.transform());
    Add<Spinner>(child, [](Spinner& s) {
        s.angle = Vec3(0, 90, 0);
        s.space = SpinSpace::World;
    });
    Vec3 forwardBefore = child.transform().forward();
    Frames(60);
    Vec3 forward = child.transform().forward();
    // The child's forward points along the world's vertical, so a quarter turn about the world's up keeps it, and
    // takes its up (level with the ground) a quarter round; about its own axes the up would have stayed.
    EXPECT_NEAR(glm::length(forward - forwardBefore), 0, 0.01f);
    // The sign is left open: the check is that the up now lies along the world's x, whichever way
    // it points.
    EXPECT_NEAR(std::abs(child.transform().up().x), 1, 0.01f);
}

TEST_F(MotionTest, ANumberCountsToItsTargetAndArrives) {
    struct Case {
        int64_t from, to;
        float speed;
    } cases[] = {{0, 1000, 6}, {0, 4, 6}, {50, -3, 10}};
    for (const Case& c : cases) {
        auto& counter = Add<NumberAnimator>(GameObject::Create("gold"), [&](NumberAnimator& n) {
            n.currentValue = c.from;
            n.finalValue = c.to;
            n.speed = c.speed;
        });
        Frames(1);
        EXPECT_NE(counter.currentValue, c.from) << "it moves in the first frame";
        // Ten seconds, after which the value must equal the target exactly, whether it counted up
        // or down.
        Frames(600);
        EXPECT_EQ(counter.currentValue, c.to) << c.from << " to " << c.to;
    }
}

}  // namespace
