/*
 * Pushes real SDL events into the queue and checks what the game sees of them. A step of the loop
 * calls the pump through the input source; the pump drains the queue, updates the input state and
 * tells the world or the loop about focus, minimising and closing. A listener component then notes
 * keys and hooks in a journal. The window is a plain geometry value that tests can change, so no
 * real window is needed.
 */
#include "platform/host/event_pump.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/host/app_loop.h"
#include "platform/host/sdl_codes.h"
#include "platform/input/input.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

std::vector<std::string> journal;

/// Notes the application's hooks and what input it saw in each frame.
class Listener : public Component {
public:
    static void Describe(Type<Listener>&) {}
    void Frame() override {
        if (Input::GetKeyDown(Key::J)) journal.push_back("J down");
        if (Input::GetKeyUp(Key::J)) journal.push_back("J up");
    }
    void FocusChanged(bool focused) override { journal.push_back(focused ? "focus" : "no focus"); }
    void PauseChanged(bool paused) override { journal.push_back(paused ? "paused" : "resumed"); }
    void Quitting() override { journal.push_back("Quitting"); }
    void Destroyed() override { journal.push_back("Destroyed"); }
};

class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Input::Reset();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue belongs to the process, so events left from an earlier test would otherwise be
        // read by this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        TypeOf<Listener>();
        Content::SetReader([](const std::string& path) -> std::optional<std::string> {
            if (path == "scenes/still.yaml") return "objects: {}\n";
            return std::nullopt;
        });
        loop.emplace(AppConfig{{"still"}, "", true}, std::make_unique<FixedFrameClock>(1 / 60.0f));
        loop->Start();
        GameObject::Create("listener").AddComponent<Listener>();
        // A high-density window: two pixels a point.
        geometry = {640, 360, 1280, 720, 96};
        // The geometry must be filled in first, since the pump measures the screen before any
        // frame runs. It asks through a function, so a later change to the member is what it reads
        // next.
        pump.emplace(*loop, [this] { return geometry; });
        loop->SetInputSource([this] { pump->Poll(); });
    }
    void TearDown() override {
        // The pump refers to the loop, so it goes first.
        pump.reset();
        loop.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Input::Reset();
    }

    // SDL copies the event into its queue, so a local is enough. It returns 1 when the event was
    // queued and 0 when a filter dropped it. A failed ASSERT leaves this helper, not the calling
    // test.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushKey(Key key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        // Both the key code and the physical scancode are filled in, as in a real key event.
        event.key.keysym.sym = SdlCodes::KeycodeOf(key);
        event.key.keysym.scancode = SdlCodes::ScancodeOf(key);
        Push(event);
    }
    static void PushWindow(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        Push(event);
    }
    // SDL gives finger positions as fractions of the window from the top left, not as points like
    // the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    WindowGeometry geometry;
    std::optional<AppLoop> loop;
    std::optional<EventPump> pump;
};

TEST_F(EventPumpTest, APressAndReleaseInsideOneFrameAreBothSeen) {
    PushKey(Key::J, true);
    PushKey(Key::J, false);
    // Both events are read in one poll, leaving the key up by the time the frame runs; the press
    // shows only because it is kept as an event of that frame.
    loop->Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"J down", "J up"}));
    loop->Step();
    EXPECT_EQ(journal.size(), 2u) << "and only in that frame";
}

TEST_F(EventPumpTest, ClosingTheWindowOrAskingToQuitEndsTheRunThroughTheQuitHooks) {
    for (bool closeWindow : {true, false}) {
        SCOPED_TRACE(closeWindow ? "window closed" : "SDL_QUIT");
        if (closeWindow) {
            PushWindow(SDL_WINDOWEVENT_CLOSE);
        } else {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Push(quit);
        }
        loop->Step();
        EXPECT_TRUE(loop->quitAsked());
        EXPECT_EQ(loop->quitRequests(), 0) << "not a request that the game could refuse";
        loop->Run();
        EXPECT_EQ(journal, (std::vector<std::string>{"Quitting", "Destroyed"}));
        // A finished loop cannot serve the second case, so the fixture is rebuilt by hand; ending
        // on SetUp leaves something for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(EventPumpTest, FocusAndMinimisingReachTheWorldOncePerChange) {
    // Eight events make five changes: the repeated loss, minimise and restore are dropped. They
    // are queued for one step, so the hooks must follow the events one by one and not just the
    // final state.
    for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST,
                       SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                       SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        PushWindow(what);
    loop->Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"focus", "no focus", "paused", "resumed", "focus"}));
}

TEST_F(EventPumpTest, MouseAndTouchesArriveInDrawablePixelsFromTheBottomLeft) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;  // points from the top left
    motion.motion.y = 20;
    Push(motion);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 100;
    press.button.y = 300;
    Push(press);
    SDL_Event fromTouch = press;  // SDL's copy of a touch as the mouse
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    Push(fromTouch);
    Push(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    loop->Step();
    // The press at point (100, 300) is pixel (200, 600) from the top, and 720 - 600 = 120 from the
    // bottom. It replaces the earlier motion to (10, 20).
    EXPECT_EQ(Input::MousePosition(), Vec2(200, 120)) << "the press moved the mouse to where it was";
    // Button 1 is the right one; 0 is the left.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a touch's copy as the mouse is dropped";
    ASSERT_EQ(Input::Touches().size(), 1u);
    // SDL's finger 77 becomes touch 0. A quarter of 1280 is 320, and half of 720 is 360.
    EXPECT_EQ(Input::Touches()[0], (Touch{0, TouchPhase::Began, {320, 360}}));

    Push(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f));
    loop->Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // A quarter of the way down is pixel 180, so 720 - 180 = 540 from the bottom.
    EXPECT_EQ(Input::Touches()[0], (Touch{0, TouchPhase::Moved, {640, 540}}));

    // A touch still down when the window loses focus is called off where it was.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // Queued behind the focus loss, so the touch has already been cancelled when the lift is read.
    Push(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    loop->Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0], (Touch{0, TouchPhase::Canceled, {640, 540}}));
    loop->Step();
    EXPECT_TRUE(Input::Touches().empty()) << "the lift after the loss of focus is of no touch";
}

TEST_F(EventPumpTest, AResizeRemeasuresTheScreen) {
    EXPECT_EQ(Input::ScreenWidth(), 1280);
    // Changing the value does nothing by itself; the pump measures again when the size event
    // arrives.
    geometry = {1000, 500, 2000, 1000, 96};
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    Push(resize);
    loop->Step();
    EXPECT_EQ(Input::ScreenWidth(), 2000);
    EXPECT_EQ(Input::ScreenHeight(), 1000);
    EXPECT_EQ(pump->geometry().pointWidth, 1000);
}

TEST_F(EventPumpTest, AGamepadPluggedInFeedsInputAndLetsGoWhenUnplugged) {
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The arrival is itself an event, so a step is needed before the pump opens the pad.
    loop->Step();
    ASSERT_EQ(pump->gamepads().count(), 1) << "opened on arrival";
    // SDL finds a joystick by instance id only while it is open, so this lookup has to follow the
    // step.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's vertical stick axis is negative when pushed away, so the lowest value must come out as
    // +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    loop->Step();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::LeftY), 1) << "pushed away is up";
    // The named button Fire1 also answers to the pad's A.
    EXPECT_TRUE(Input::GetButton("Fire1"));

    SDL_JoystickDetachVirtual(device);
    // No release event was set by the test: letting go of A and centring the stick must follow
    // from the removal.
    loop->Step();
    EXPECT_EQ(pump->gamepads().count(), 0);
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::A)) << "a pad that goes lets go of what it held";
    EXPECT_EQ(Input::GetPadAxis(PadAxis::LeftY), 0);
}

}  // namespace
