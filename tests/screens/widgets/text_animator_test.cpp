/*
 * Reveals text letter by letter and checks, after a known number of frames, how much is shown and
 * how often the finishing action has run. MakeAnimator puts the animator on the same object as the
 * Text it writes to, and the fixture keeps that Text for the checks. SetText starts a reveal,
 * frames or Finish bring it to its end, and Reset drops both the text and its action.
 */
#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "screens/widgets/text_animator.h"
#include "widget_scene.h"

namespace {

class TextAnimatorTest : public WidgetScene {
protected:
    TextAnimator& MakeAnimator() {
        GameObject& object = ui.Element("speech", Vec2(0), Vec2(100, 20)).gameObject();
        shown = &object.AddComponent<Text>();
        return Add<TextAnimator>(object, [&](TextAnimator& a) { a.text = shown; });
    }
    Text* shown = nullptr;
};

TEST_F(TextAnimatorTest, TwelveCharactersWithACommaTakeTenLetterDelaysAndOnePause) {
    TextAnimator& animator = MakeAnimator();
    int calls = 0;
    // Twelve characters have eleven waits between them: ten letter delays, and the longer pause
    // that the comma brings.
    animator.SetText("Hello, world", [&] { ++calls; });
    Frames(1);
    EXPECT_EQ(shown->GetText(), "H") << "the first character shows in the first frame";
    // 10 / 36 + 1 / 10 = 0.3778 s: shown whole in the frame that passes it, the 23rd at 60 frames a second.
    Frames(21);
    EXPECT_FALSE(animator.complete());
    EXPECT_EQ(shown->GetText(), "Hello, worl");
    Frames(1);
    EXPECT_TRUE(animator.complete());
    EXPECT_EQ(shown->GetText(), "Hello, world");
    Frames(3);
    EXPECT_EQ(calls, 1) << "the action runs once";
}

TEST_F(TextAnimatorTest, ALongFrameRevealsSeveralCharactersAtOnce) {
    TextAnimator& animator = MakeAnimator();
    animator.letterRate = 90;
    animator.SetText("abcdefgh");
    Frames(1, 0.05f);  // the longest frame, 0.05 s, holds the delays of 4 letters (1/90 each) and the start of a fifth
    // 0.05 s at 90 letters a second is 4.5 delays. Four whole ones have passed, and the first
    // letter needs none, so five letters show.
    EXPECT_EQ(shown->GetText(), "abcde");
    EXPECT_EQ(animator.GetIntendedText(), "abcdefgh");
}

TEST_F(TextAnimatorTest, CharactersAreWholeCodePoints) {
    TextAnimator& animator = MakeAnimator();
    animator.SetText("Дом");
    Frames(1);
    // Each of these letters takes two bytes in UTF-8, so a reveal by bytes would show half a
    // character here.
    EXPECT_EQ(shown->GetText(), "Д");
}

TEST_F(TextAnimatorTest, FinishShowsAllAndResetForgetsTheText) {
    TextAnimator& animator = MakeAnimator();
    int calls = 0;
    animator.SetText("Fine.", [&] { ++calls; });
    // No frame runs in this test: Finish shows the text and calls the action before it returns.
    animator.Finish();
    EXPECT_EQ(shown->GetText(), "Fine.");
    EXPECT_EQ(calls, 1);
    animator.Reset();
    EXPECT_EQ(shown->GetText(), "");
    EXPECT_EQ(animator.GetIntendedText(), "");
    animator.Finish();
    EXPECT_EQ(calls, 1) << "a reset drops the action";
}

TEST_F(TextAnimatorTest, FinishWithoutATextShowsNothingAndStillCallsTheAction) {
    TextAnimator& animator = MakeAnimator();
    int calls = 0;
    animator.SetText("x", [&] { ++calls; });
    animator.Reset();
    // Written past the animator, so that Finish has something to clear although its own text is
    // empty.
    shown->SetText("left over");
    animator.SetText("", [&] { ++calls; });
    animator.Finish();
    EXPECT_EQ(shown->GetText(), "");
    EXPECT_EQ(calls, 1);
}

TEST_F(TextAnimatorTest, AnActionThatStartsANewTextKeepsTheNewAction) {
    TextAnimator& animator = MakeAnimator();
    int second = 0;
    // The action replaces itself while it is running. The animator must not drop its stored action
    // after the call, or the one for "b" would be lost.
    animator.SetText("a", [&] { animator.SetText("b", [&] { ++second; }); });
    Frames(1);
    EXPECT_EQ(animator.GetIntendedText(), "b");
    Frames(2);
    EXPECT_EQ(shown->GetText(), "b");
    EXPECT_EQ(second, 1);
}

}  // namespace
