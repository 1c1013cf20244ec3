/*
 * Queues events on Input, begins a frame and checks what the queries report for it. Queued events
 * take effect at the next BeginFrame, so a test has to call it between queueing and asking, and
 * changes such as a key going down last for one frame only. Input's state is shared by the whole
 * program, which is why the fixture resets it around its tests. The name tables at the end need no
 * frame and no fixture.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/log.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Moves on by one frame and returns its touches as a vector, so a test can compare the whole
    // list at once, order included. Two calls in a row look at two different frames.
    static std::vector<Touch> Frame() {
        Input::BeginFrame();
        auto touches = Input::Touches();
        return {touches.begin(), touches.end()};
    }
};

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreBothSeen) {
    Input::QueueKey(Key::Space, true);
    Input::QueueKey(Key::Space, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    // The key counts as held for this frame although it is already up again, so logic that only
    // asks GetKey still sees a tap shorter than a frame.
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::AnyKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::AnyKeyDown());
}

TEST_F(InputTest, HeldKeyIsDownOnceAndUpOnce) {
    Input::QueueKey(Key::F, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::F));
    EXPECT_TRUE(Input::GetKey(Key::F));
    EXPECT_FALSE(Input::GetKey(Key::J));
    // A press of a key already held must not give a second GetKeyDown, or holding a key would fire
    // its action again and again.
    Input::QueueKey(Key::F, true);  // a repeat
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::F));
    EXPECT_TRUE(Input::GetKey(Key::F));
    Input::QueueKey(Key::F, false);
    Input::QueueKey(Key::J, false);  // a release of a key never pressed
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::F));
    EXPECT_FALSE(Input::GetKey(Key::F));
    EXPECT_FALSE(Input::GetKeyUp(Key::J));
    // Released and pressed again within one frame: held on.
    Input::QueueKey(Key::F, true);
    Input::BeginFrame();
    Input::QueueKey(Key::F, false);
    Input::QueueKey(Key::F, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::F) && Input::GetKeyDown(Key::F));
    Input::BeginFrame();
    // The order of the two events decides what remains: the press came last, so the key stays held
    // in the next frame.
    EXPECT_TRUE(Input::GetKey(Key::F));
}

TEST_F(InputTest, MouseButtonsWheelAndPosition) {
    Input::SetScreen(800, 600, 0);
    // Input measures y from the bottom: 100 below the top of a 600 high screen is 500. The screen
    // size has to be set before the conversion, which depends on it.
    Input::QueueMouseMove(Input::FromTopLeft({10, 100}));
    Input::QueueMouseButton(0, true);
    Input::QueueMouseButton(1, true);
    Input::QueueMouseButton(1, false);
    // A button number outside those Input keeps is ignored, and asking for it reads false.
    Input::QueueMouseButton(7, true);
    // Wheel steps within a frame add up, 1 + 2 = 3, and start from zero in the next frame.
    // Position and held buttons carry over.
    Input::QueueMouseWheel({0, 1});
    Input::QueueMouseWheel({0, 2});
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 500));
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1) && Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_EQ(Input::MouseWheel(), Vec2(0, 3));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MouseWheel(), Vec2(0, 0));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 500));
}

TEST_F(InputTest, TouchThatBeganAndEndedBetweenFramesSpansTwoFrames) {
    // A finger reports one phase per frame, so the end waits for the second frame. The first shows
    // the place where the finger went down, and the move to 20 is passed over because the end at
    // 30 replaces it.
    Input::QueueTouch(0, TouchPhase::Began, {10, 10});
    Input::QueueTouch(0, TouchPhase::Moved, {20, 10});
    Input::QueueTouch(0, TouchPhase::Ended, {30, 10});
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Began, {10, 10}}}));
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Ended, {30, 10}}}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(InputTest, TouchesReportOncePerFingerPerFrame) {
    // Finger 1 is queued first but listed second: the touches come in order of finger id, not of
    // arrival.
    Input::QueueTouch(1, TouchPhase::Began, {5, 5});
    Input::QueueTouch(0, TouchPhase::Began, {1, 1});
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Began, {1, 1}}, {1, TouchPhase::Began, {5, 5}}}));
    // No event: a finger under way stands still.
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Stationary, {1, 1}}, {1, TouchPhase::Stationary, {5, 5}}}));
    // Moves within a frame merge; a move and an end in one frame report the end.
    Input::QueueTouch(0, TouchPhase::Moved, {2, 1});
    Input::QueueTouch(0, TouchPhase::Moved, {3, 1});
    Input::QueueTouch(1, TouchPhase::Moved, {6, 5});
    Input::QueueTouch(1, TouchPhase::Canceled, {7, 5});
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Moved, {3, 1}}, {1, TouchPhase::Canceled, {7, 5}}}));
    // An end and a new touch of the same finger: the end first, the new touch (and its move) after.
    Input::QueueTouch(0, TouchPhase::Ended, {3, 1});
    Input::QueueTouch(0, TouchPhase::Began, {50, 50});
    Input::QueueTouch(0, TouchPhase::Moved, {60, 50});
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Ended, {3, 1}}}));
    // The new touch is reported where it began, at 50, and its move to 60 waits one more frame.
    // Merging the two would lose the starting point that a drag is measured from.
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Began, {50, 50}}}));
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Moved, {60, 50}}}));
    // A finger beyond the usual ten stands apart from the others.
    Input::QueueTouch(12, TouchPhase::Began, {9, 9});
    EXPECT_EQ(Frame(), (std::vector<Touch>{{0, TouchPhase::Stationary, {60, 50}}, {12, TouchPhase::Began, {9, 9}}}));
    // Reset drops fingers that are still down without reporting an end for them.
    Input::Reset();
    EXPECT_TRUE(Frame().empty());
}

TEST_F(InputTest, AxesFromKeysPadAndStick) {
    struct Case {
        std::vector<Key> keys;
        std::vector<PadButton> pads;
        float stickX;
        float horizontal;
    };
    // Opposite directions cancel, even when one is an arrow and the other a letter. The stick is
    // stretched again outside the dead zone: 0.595 giving 0.5 fits a zone of 0.19, as (0.595 -
    // 0.19) / 0.81 = 0.5. In the last row the stick gives about 0.51, so the key's -1 is stronger.
    const Case cases[] = {
        {{}, {}, 0, 0},
        {{Key::Right}, {}, 0, 1},
        {{Key::A}, {}, 0, -1},
        {{Key::Left, Key::Right}, {}, 0, 0},
        {{Key::Left, Key::D}, {}, 0, 0},
        {{}, {PadButton::DPadRight}, 0, 1},
        {{}, {}, 0.1f, 0},  // inside the dead zone
        {{}, {}, -1, -1},
        {{}, {}, 0.595f, 0.5f},
        {{Key::Left}, {}, 0.6f, -1},  // the strongest wins
    };
    for (const Case& c : cases) {
        // Keys and axes stay as they are until an event changes them, so without this reset a row
        // would inherit the keys of the rows before it.
        Input::Reset();
        for (Key key : c.keys) Input::QueueKey(key, true);
        for (PadButton pad : c.pads) Input::QueuePadButton(pad, true);
        Input::QueuePadAxis(PadAxis::LeftX, c.stickX);
        Input::BeginFrame();
        // The pointer difference is the row's index, which tells a failing case apart in the
        // output.
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.horizontal, 1e-3f) << &c - cases;
        EXPECT_EQ(Input::GetAxis("Vertical"), 0) << &c - cases;
    }
    Input::Reset();
    Input::QueueKey(Key::Up, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    Input::QueueKey(Key::Up, false);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InputTest, NamedButtonsFollowTheGamepad) {
    Input::QueuePadButton(PadButton::LeftShoulder, true);
    Input::QueuePadButton(PadButton::A, true);
    Input::QueuePadButton(PadButton::A, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("JumpLeft") && Input::GetButton("JumpLeft"));
    EXPECT_TRUE(Input::GetButtonDown("Fire1") && Input::GetButtonUp("Fire1"));
    EXPECT_FALSE(Input::GetButton("JumpRight") || Input::GetButton("Fire2"));
    // Only pad buttons went down in this frame, so AnyKeyDown covers the gamepad as well as the
    // keyboard.
    EXPECT_TRUE(Input::AnyKeyDown());
    Input::QueuePadButton(PadButton::LeftShoulder, false);
    Input::QueuePadButton(PadButton::DPadRight, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonUp("JumpLeft") && !Input::GetButton("JumpLeft"));
    // The D-pad works JumpRight here, while JumpLeft was worked by a shoulder button above.
    EXPECT_TRUE(Input::GetButtonDown("JumpRight"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
}

TEST_F(InputTest, UnknownNameLogsOnceAndReadsNothing) {
    int errors = 0;
    // The errors are expected, so they are kept out of the test output. The echo is turned on
    // again at the end because the setting outlives this test.
    Log::SetEcho(false);
    auto handler = Log::onMessage().Add(nullptr, [&](const std::string& text, const std::string&, LogKind kind) {
        if (kind == LogKind::Error && text.find("Jump Up") != std::string::npos) ++errors;
    });
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetButtonDown("Jump Up"));
    EXPECT_FALSE(Input::GetButton("Jump Up"));
    EXPECT_EQ(Input::GetAxis("Jump Up"), 0);  // an axis of the same name is reported on its own
    // The handler holds a reference to the local errors, so it has to go before the test returns.
    Log::onMessage().Remove(handler);
    Log::SetEcho(true);
    // The two button queries share one report and the axis query makes the other.
    EXPECT_EQ(errors, 2);
}

TEST_F(InputTest, TextAndScreen) {
    // The bytes c3 a9 are one character in UTF-8. Text queued in pieces is joined in order, byte
    // for byte, and lasts one frame.
    Input::QueueText("h\xc3\xa9");
    Input::QueueText("llo");
    Input::SetScreen(1080, 1920, 440);
    Input::BeginFrame();
    EXPECT_EQ(Input::TextThisFrame(), "h\xc3\xa9llo");
    Input::BeginFrame();
    EXPECT_EQ(Input::TextThisFrame(), "");
    Input::Reset();
    // Reset clears what was typed and pressed but keeps the screen's size and density, so the top
    // left corner still converts to y = 1920.
    EXPECT_EQ(Input::ScreenHeight(), 1920);
    EXPECT_EQ(Input::ScreenDpi(), 440);
    EXPECT_EQ(Input::FromTopLeft({0, 0}), Vec2(0, 1920));
}

TEST(InputNames, EveryKeyAndPadControlHasADistinctName) {
    std::set<std::string_view> seen;
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        Key key = static_cast<Key>(i);
        std::string_view name = KeyName(key);
        EXPECT_FALSE(name.empty()) << i;
        // A name used twice would make KeyFromName return the same key for both, and one of them
        // could not be reached by name.
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    EXPECT_EQ(KeyName(Key::Digit7), "7");
    EXPECT_EQ(KeyName(Key::F12), "F12");
    EXPECT_EQ(KeyName(Key::Keypad3), "Keypad3");
    // Looking up is more lenient than printing: lower case is accepted, and Enter and esc are
    // further names for Return and Escape. An unknown name such as F13 gives an empty result.
    EXPECT_EQ(KeyFromName("space"), Key::Space);
    EXPECT_EQ(KeyFromName("Enter"), Key::Return);
    EXPECT_EQ(KeyFromName("esc"), Key::Escape);
    EXPECT_EQ(KeyFromName("f"), Key::F);
    EXPECT_FALSE(KeyFromName("F13"));
    for (int i = 0; i < static_cast<int>(PadButton::Count); ++i) {
        auto button = static_cast<PadButton>(i);
        EXPECT_EQ(PadButtonFromName(PadButtonName(button)), button) << i;
    }
    for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i) {
        auto axis = static_cast<PadAxis>(i);
        EXPECT_EQ(PadAxisFromName(PadAxisName(axis)), axis) << i;
    }
    EXPECT_EQ(PadButtonFromName("dpadleft"), PadButton::DPadLeft);
    EXPECT_FALSE(PadButtonFromName("Z"));
}

}  // namespace
