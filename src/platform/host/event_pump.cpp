/*
 * Turns SDL events into calls on Input, the world and the loop. Poll empties SDL's queue through
 * Handle, which sends window, key and finger events to their own methods and offers what it does
 * not know to the gamepads. Positions are scaled by the geometry that Remeasure last stored, so
 * that has to run before any event is handled. Focus and pause are remembered here, so the world
 * hears only of changes.
 */
#include "platform/host/event_pump.h"

#include "platform/core/log.h"
#include "platform/host/app_loop.h"
#include "platform/host/sdl_codes.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

EventPump::EventPump(AppLoop& loop, std::function<WindowGeometry()> measure, bool logInput)
    : loop_(loop), measure_(std::move(measure)), logInput_(logInput) {
    // Measured at once, because FromPoints and HandleFinger need a geometry before the first size
    // event comes.
    Remeasure();
}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            loop_.End("the application was asked to quit");
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::QueueText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id; they are dropped here and
            // below, as the same finger already arrives through HandleFinger.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::QueueMouseMove(
                    FromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            std::optional<int> button = SdlCodes::MouseButtonFromSdl(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || !button) break;
            Vec2 at = FromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The position goes in ahead of the button, so the press or release is queued with the
            // mouse already where it happened.
            Input::QueueMouseMove(at);
            Input::QueueMouseButton(*button, down);
            if (logInput_)
                Log::Info("Input: mouse button {} {} at ({}, {})", *button, down ? "down" : "up", at.x, at.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its amounts negated, so -1 turns them back: a preciseY of -2
            // is queued as 2.
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::QueueMouseWheel(Vec2(event.wheel.preciseX, event.wheel.preciseY) * sign);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        default:
            // The gamepads must stay the first operand: with logInput_ first, they would get no
            // events at all while logging is off.
            if (gamepads_.Handle(event) && logInput_) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP)
                    if (auto button = SdlCodes::PadButtonFromSdl(event.cbutton.button))
                        Log::Info("Input: pad {} {}", PadButtonName(*button),
                                  event.type == SDL_CONTROLLERBUTTONDOWN ? "down" : "up");
            }
            break;
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            loop_.End("the window was closed");
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so this ends the pause as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            Remeasure();
            break;
        default:
            break;
    }
}

void EventPump::HandleKey(const SDL_KeyboardEvent& event) {
    // A held key sends repeated key-down events; only the first is queued, so holding counts as
    // one press.
    if (event.repeat) return;
    Key key = SdlCodes::KeyFromSdl(event.keysym.sym, event.keysym.scancode);
    if (key == Key::None) return;
    bool down = event.type == SDL_KEYDOWN;
    Input::QueueKey(key, down);
    if (logInput_) Log::Info("Input: key {} {}", KeyName(key), down ? "down" : "up");
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    std::optional<int> id;
    TouchPhase phase = TouchPhase::Moved;
    if (event.type == SDL_FINGERDOWN) {
        id = fingers_.Press(event.touchId, event.fingerId);
        phase = TouchPhase::Began;
    } else if (event.type == SDL_FINGERUP) {
        id = fingers_.Release(event.touchId, event.fingerId);
        phase = TouchPhase::Ended;
    } else {
        id = fingers_.Find(event.touchId, event.fingerId);
    }
    // Without an id the finger found no free slot, or its touch was already cancelled by a loss of
    // focus; its moves and its lift are dropped.
    if (!id) return;
    Vec2 at = Input::FromTopLeft(
        Vec2(event.x * static_cast<float>(geometry_.pixelWidth), event.y * static_cast<float>(geometry_.pixelHeight)));
    // Kept for SetFocus, which has to cancel a touch at its last position without an event that
    // carries one.
    fingerPositions_[*id] = at;
    Input::QueueTouch(*id, phase, at);
    if (logInput_ && phase != TouchPhase::Moved)
        Log::Info("Input: touch {} {} at ({}, {})", *id, phase == TouchPhase::Began ? "began" : "ended", at.x, at.y);
}

void EventPump::Remeasure() {
    geometry_ = measure_();
    Input::SetScreen(geometry_.pixelWidth, geometry_.pixelHeight, geometry_.dpi);
}

void EventPump::SetFocus(bool focused) {
    // focused_ starts empty, so the first report passes through whichever way it goes.
    if (focused_ == focused) return;
    focused_ = focused;
    // Touches are cancelled and pads released before the world learns that the focus is gone. The
    // ids are free from here on, so a finger still down stays unheard until it is pressed again.
    if (!focused) {
        // Nothing tells the game of a touch or a pad button that ends while the window is away.
        for (int id : fingers_.ReleaseAll()) Input::QueueTouch(id, TouchPhase::Canceled, fingerPositions_[id]);
        gamepads_.ReleaseAll();
    }
    if (logInput_) Log::Info("Input: focus {}", focused ? "gained" : "lost");
    loop_.world().SetFocus(focused);
}

void EventPump::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    loop_.world().SetPaused(paused);
}

Vec2 EventPump::FromPoints(float x, float y) const {
    // Pixels per point: 1600 pixels over 800 points give 2, so x = 100 becomes 200. A width of 0
    // falls back to 1 rather than dividing by zero.
    float scaleX = geometry_.pointWidth > 0 ? static_cast<float>(geometry_.pixelWidth) / geometry_.pointWidth : 1;
    float scaleY = geometry_.pointHeight > 0 ? static_cast<float>(geometry_.pixelHeight) / geometry_.pointHeight : 1;
    return Input::FromTopLeft(Vec2(x * scaleX, y * scaleY));
}
