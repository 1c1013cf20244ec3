/*
 * Drives two progress bars through frames and reads what they do to a fill element laid over a
 * track: one bar scales the fill, the other moves its upper anchor. MakeBar builds track, fill and
 * bar, and the fixture keeps the fill's address so that a test can look at it after changing the
 * bar. Every check on the fill comes after a frame has run, while the stored progress can be read
 * straight after it is set.
 */
#include <gtest/gtest.h>

#include "screens/widgets/progress_bar.h"
#include "widget_scene.h"

namespace {

class ProgressBarTest : public WidgetScene {
protected:
    template <class Bar>
    Bar& MakeBar(float start, float smoothRate = 0) {
        RectTransform& track = ui.Panel("track", Vec2(0), Vec2(100, 10));
        fill = &ui.Panel("fill", Vec2(0), Vec2(100, 10), &track);
        // Anchors at 0 and 1 stretch the fill over its whole track, so both its scale and its
        // upper anchor start at 1.
        fill->anchorMin = Vec2(0);
        fill->anchorMax = Vec2(1);
        return Add<Bar>(GameObject::Create("bar"), [&](Bar& bar) {
            bar.progressPanel = fill->gameObject().GetComponent<UiImage>();
            bar.startProgress = start;
            bar.smoothRate = smoothRate;
        });
    }
    // Points at the fill of the newest bar: a second MakeBar in the same test replaces it.
    RectTransform* fill = nullptr;
};

TEST_F(ProgressBarTest, SettingProgressClampsToTheEnds) {
    struct Case {
        float set, stored;
    } cases[] = {{1.5f, 1}, {-0.2f, 0}, {0.4f, 0.4f}, {1, 1}, {0, 0}};
    ProgressBar& bar = MakeBar<ProgressBar>(0);
    for (const Case& c : cases) {
        bar.SetProgress(c.set);
        EXPECT_FLOAT_EQ(bar.progress(), c.stored) << "set " << c.set;
    }
}

TEST_F(ProgressBarTest, WithoutSmoothingTheFillJumpsInTheSameFrame) {
    ProgressBar& bar = MakeBar<ProgressBar>(0.2f);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 0.2f);
    bar.SetProgress(0.9f);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(fill->transform().localScale().y, 1) << "only x follows by default";
}

TEST_F(ProgressBarTest, SmoothingCoversAFifteenthOfTheGapEachFrameAtRateFourAndSixtyFrames) {
    ProgressBar& bar = MakeBar<ProgressBar>(0, 4);
    bar.SetProgress(1);
    float expected = 0;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        // Rate 4 over a frame of 1/60 s closes 1/15 of the gap that is left: 0.0667 after one
        // frame, 0.1289 after two and about 0.2918 after five.
        expected += (1 - expected) / 15;
        EXPECT_NEAR(bar.smoothedProgress, expected, 1e-5f) << "frame " << frame;
    }
    EXPECT_NEAR(fill->transform().localScale().x, expected, 1e-5f);
}

TEST_F(ProgressBarTest, TheEasingCurveShapesWhatIsDrawnAndAxesChooseWhatMoves) {
    struct Case {
        bool x, y;
        Vec3 scale;
    } cases[] = {{true, false, {0.25f, 1, 1}},
                 {false, true, {1, 0.25f, 1}},
                 {true, true, {0.25f, 0.25f, 1}},
                 {false, false, {1, 1, 1}}};
    for (const Case& c : cases) {
        ProgressBar& bar = MakeBar<ProgressBar>(0.5f);
        // The start of 0.5 falls on the middle key, whose value is 0.25, so a bar that drew its
        // raw progress would be caught.
        bar.easing = Curve({{0, 0, 0, 0}, {0.5f, 0.25f, 1, 1}, {1, 1, 0, 0}});
        bar.x = c.x;
        bar.y = c.y;
        Frames(1);
        EXPECT_FLOAT_EQ(bar.easedProgress(), 0.25f);
        Vec3 scale = fill->transform().localScale();
        EXPECT_EQ(scale, c.scale) << "x " << c.x << " y " << c.y;
    }
}

TEST_F(ProgressBarTest, TheSecondBarMovesItsFillsUpperAnchor) {
    ProgressBar2& bar = MakeBar<ProgressBar2>(0.3f);
    bar.y = true;
    Frames(1);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMax.y, 0.3f);
    EXPECT_EQ(fill->transform().localScale(), Vec3(1)) << "the scale is left alone";
}

TEST_F(ProgressBarTest, AStartBeyondTheEndsIsDrawnAtTheEnd) {
    ProgressBar& bar = MakeBar<ProgressBar>(1.5f, 4);
    EXPECT_FLOAT_EQ(bar.progress(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 1) << "a smoothed bar must not start past its end";
}

}  // namespace
