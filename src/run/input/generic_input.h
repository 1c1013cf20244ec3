#pragma once
// The touch hub: once a frame it copies the platform's touches into its own records, keyed by finger id 0 to 9,
// mends begins and ends that the platform failed to report, and calls the listeners registered for each finger.
// Swipe gestures listen here; taps go through the interface's pointer triggers instead.

#include <array>
#include <memory>

#include "foundation/core/pool.h"
#include "foundation/core/singleton.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "run/input/generic_touch.h"

class GenericInput : public Singleton<GenericInput> {
public:
    static constexpr int MAX_TOUCHES = 10;
    static constexpr float FALLBACK_DPI = 72.0f;

    using Listener = Event<const GenericTouch&>;
    template <class O>
    using Handler = void (O::*)(const GenericTouch&);

    static void Describe(Type<GenericInput>& type);

    GenericInput();

    std::array<Listener, MAX_TOUCHES> onTouchBegan;
    /// Called with the frame's record while the touch moves or stands still.
    std::array<Listener, MAX_TOUCHES> onTouchMoved;
    /// Called for an ended or cancelled touch; the record stays readable during the call.
    std::array<Listener, MAX_TOUCHES> onTouchEnded;

    /// Appends each given handler (a null one adds nothing) to the finger's lists.
    template <class O>
    void AddListener(int fingerId, O* owner, Handler<O> onBegan, Handler<O> onEnded, Handler<O> onMoved);
    /// The same for every finger.
    template <class O>
    void AddListener(O* owner, Handler<O> onBegan, Handler<O> onEnded, Handler<O> onMoved);
    /// Removes one occurrence of each given handler from the finger's lists.
    template <class O>
    void RemoveListener(int fingerId, O* owner, Handler<O> onBegan, Handler<O> onEnded, Handler<O> onMoved);
    template <class O>
    void RemoveListener(O* owner, Handler<O> onBegan, Handler<O> onEnded, Handler<O> onMoved);
    void ClearListeners();

    /// Pixels to inches at the screen's density, or at FALLBACK_DPI when the platform cannot tell.
    static float ApproximateInches(float pixels);
    static Vec2 ApproximateInches(Vec2 pixels);

    /// The record of the finger's touch under way, or null.
    const GenericTouch* activeTouch(int fingerId) const;
    /// This frame's record of the finger, or null.
    const GenericTouch* currentTouch(int fingerId) const;

    void Frame() override;

private:
    using Record = std::shared_ptr<GenericTouch>;

    static bool CheckFinger(int fingerId);
    void Begin(const Record& record);
    void End(const Record& record);

    std::array<Record, MAX_TOUCHES> activeTouches_;
    std::array<Record, MAX_TOUCHES> currentTouches_;
    Pool<Record> pool_;
};

template <class O>
void GenericInput::AddListener(int fingerId, O* owner, Handler<O> onBegan, Handler<O> onEnded, Handler<O> onMoved) {
    if (!CheckFinger(fingerId)) return;
    if (onBegan) onTouchBegan[fingerId].Add(owner, onBegan);
    if (onEnded) onTouchEnded[fingerId].Add(owner, onEnded);
    if (onMoved) onTouchMoved[fingerId].Add(owner, onMoved);
}

template <class O>
void GenericInput::AddListener(O* owner, Handler<O> onBegan, Handler<O> onEnded, Handler<O> onMoved) {
    for (int finger = 0; finger < MAX_TOUCHES; ++finger) AddListener(finger, owner, onBegan, onEnded, onMoved);
}

template <class O>
void GenericInput::RemoveListener(int fingerId, O* owner, Handler<O> onBegan, Handler<O> onEnded, Handler<O> onMoved) {
    if (!CheckFinger(fingerId)) return;
    if (onBegan) onTouchBegan[fingerId].Remove(owner, onBegan);
    if (onEnded) onTouchEnded[fingerId].Remove(owner, onEnded);
    if (onMoved) onTouchMoved[fingerId].Remove(owner, onMoved);
}

template <class O>
void GenericInput::RemoveListener(O* owner, Handler<O> onBegan, Handler<O> onEnded, Handler<O> onMoved) {
    for (int finger = 0; finger < MAX_TOUCHES; ++finger) RemoveListener(finger, owner, onBegan, onEnded, onMoved);
}
