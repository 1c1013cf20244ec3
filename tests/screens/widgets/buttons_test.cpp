/*
 * Checks how three button widgets pass their state on to what the player sees. The pressing button
 * and the toggle set flags on an animator, while the shadow button moves its own rectangle and
 * changes its shadow. Mouse moves and clicks are queued on the test scene and take effect when it
 * steps. Widgets read their neighbours when they are created, so the tests set up the animator or
 * shadow first.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/ui/graphic.h"
#include "screens/widgets/better_button.h"
#include "screens/widgets/shadow_button.h"
#include "screens/widgets/toggle_button.h"
#include "widget_scene.h"

namespace {

// One controller serves both animator tests. It has parameters and no states, since the tests read
// nothing but the flags; "interactable" starts at 1 and the others at 0.
AnimatorController ButtonController() {
    AnimatorController c;
    c.parameters = {{"pressed", AnimatorParameterType::Bool, 0},
                    {"interactable", AnimatorParameterType::Bool, 1},
                    {"IsOn", AnimatorParameterType::Bool, 0}};
    return c;
}

class ButtonTest : public WidgetScene {};

TEST_F(ButtonTest, APointerThatLeavesAPressedButtonLetsGoWithoutARelease) {
    RectTransform& rect = ui.Panel("throw", Vec2(0), Vec2(40, 40));
    auto& animator = Add<Animator>(rect.gameObject(), [](Animator& a) { a.controller = ButtonController(); });
    auto& button = rect.gameObject().AddComponent<BetterButton>();
    // Places are given as fractions of the rectangle, so 3 lies well beyond its right edge.
    Vec2 inside = ui.Pixel(rect), outside = ui.Pixel(rect, Vec2(3, 0.5f));
    ui.MouseTo(inside);
    ui.Mouse(true);
    ui.Step();
    EXPECT_TRUE(animator.GetBool("pressed"));
    ui.MouseTo(outside);
    ui.Step();
    EXPECT_FALSE(animator.GetBool("pressed")) << "leaving clears the press while the button is still held";
    // The pointer comes back and the mouse button goes up in the same step. Returning must not
    // count as a new press.
    ui.MouseTo(inside);
    ui.Mouse(false);
    ui.Step();
    EXPECT_FALSE(animator.GetBool("pressed"));

    ui.Mouse(true);
    ui.Step();
    ui.Mouse(false);
    ui.Step();
    EXPECT_FALSE(animator.GetBool("pressed")) << "a release clears it";

    EXPECT_TRUE(button.interactable());
    button.SetInteractable(false);
    EXPECT_FALSE(animator.GetBool("interactable"));
    EXPECT_FALSE(button.interactable());
}

TEST_F(ButtonTest, AShadowButtonSinksOntoItsShadow) {
    struct Case {
        float amount;
        Vec2 face, shadow;
        float alpha;
    } cases[] = {{0, {10, 20}, {2, -4}, 0.5f}, {0.5f, {10, 18}, {1, -2}, 0.75f}, {1, {10, 16}, {0, 0}, 1}};
    RectTransform& rect = ui.Panel("face", Vec2(10, 20), Vec2(40, 20));
    Shadow& shadow = rect.gameObject().AddComponent<Shadow>();
    shadow.effectDistance = Vec2(2, -4);
    shadow.effectColor = Color(0.1f, 0.1f, 0.2f, 0.5f);
    // The shadow is set up before this line because the button takes its rest pose and pressed
    // position as it is created.
    auto& button = rect.gameObject().AddComponent<ShadowButton>();
    EXPECT_EQ(button.pressedPosition, Vec2(10, 16)) << "down by the shadow's drop";
    for (const Case& c : cases) {
        button.pressedAmount = c.amount;
        Frames(1);
        EXPECT_NEAR(rect.anchoredPosition.x, c.face.x, 1e-5f);
        EXPECT_NEAR(rect.anchoredPosition.y, c.face.y, 1e-5f) << "pressed " << c.amount;
        EXPECT_NEAR(shadow.effectDistance.x, c.shadow.x, 1e-5f);
        EXPECT_NEAR(shadow.effectDistance.y, c.shadow.y, 1e-5f);
        EXPECT_NEAR(shadow.effectColor.a, c.alpha, 1e-5f);
        EXPECT_FLOAT_EQ(shadow.effectColor.b, 0.2f) << "only the alpha changes";
    }
}

TEST_F(ButtonTest, AShadowButtonMovedElsewhereTakesItsNewRestPose) {
    RectTransform& rect = ui.Panel("face", Vec2(0), Vec2(40, 20));
    rect.gameObject().AddComponent<Shadow>().effectDistance = Vec2(0, -3);
    auto& button = rect.gameObject().AddComponent<ShadowButton>();
    rect.anchoredPosition = Vec2(30, 5);
    // The button was created at (0, 0), so it has to measure again after the move. From the new
    // rest pose, a full press ends at 5 - 3 = 2; from the old one it would end at -3.
    button.CalculateInitialState();
    button.pressedAmount = 1;
    Frames(1);
    EXPECT_EQ(rect.anchoredPosition, Vec2(30, 2));
}

TEST_F(ButtonTest, AToggleButtonsAnimatorFollowsTheToggle) {
    RectTransform& rect = ui.Panel("music", Vec2(0), Vec2(40, 20));
    auto& animator = Add<Animator>(rect.gameObject(), [](Animator& a) { a.controller = ButtonController(); });
    // The value is set while the component is being added, so the animator flag can be checked
    // before any frame has run.
    auto& toggle = Add<ToggleButton>(rect.gameObject(), [](ToggleButton& t) { t.isOn = true; });
    EXPECT_TRUE(animator.GetBool("IsOn")) << "from its creation";
    ui.Click(ui.Pixel(rect));
    EXPECT_FALSE(toggle.isOn);
    EXPECT_FALSE(animator.GetBool("IsOn"));
    // This setter raises no change event, so the animator catches up in the next frame, whereas
    // the click above shows at once.
    toggle.SetIsOnWithoutNotify(true);
    Frames(1);
    EXPECT_TRUE(animator.GetBool("IsOn"));
}

}  // namespace
