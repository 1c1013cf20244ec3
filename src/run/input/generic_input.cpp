/*
 * Collects the platform's touches once a frame and turns them into begin, move and end events per
 * finger. Frame first gathers this frame's records, then ends active touches that have vanished,
 * and last dispatches each record by its phase through Begin and End. The active slots carry a
 * touch from one frame to the next, while the current slots are rebuilt every frame.
 */
#include "run/input/generic_input.h"

#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace {
const std::function<std::shared_ptr<GenericTouch>()>& RecordProvider() {
    static const std::function<std::shared_ptr<GenericTouch>()> provider = [] {
        return std::make_shared<GenericTouch>();
    };
    return provider;
}
}  // namespace

void GenericInput::Describe(Type<GenericInput>& type) { type.Base<Singleton<GenericInput>>(); }

GenericInput::GenericInput() : pool_(RecordProvider(), 0) {}

bool GenericInput::CheckFinger(int fingerId) {
    if (fingerId >= 0 && fingerId < MAX_TOUCHES) return true;
    Log::Error("fingerId must be between 0 and 9, inclusive");
    return false;
}

void GenericInput::ClearListeners() {
    for (int finger = 0; finger < MAX_TOUCHES; ++finger) {
        onTouchBegan[finger].Clear();
        onTouchMoved[finger].Clear();
        onTouchEnded[finger].Clear();
    }
}

// A density of 0 means unknown and would divide by zero; with the fallback of 72, 144 pixels count
// as 2 inches.
float GenericInput::ApproximateInches(float pixels) {
    const float dpi = Input::ScreenDpi();
    return pixels / (dpi == 0 ? FALLBACK_DPI : dpi);
}

Vec2 GenericInput::ApproximateInches(Vec2 pixels) { return {ApproximateInches(pixels.x), ApproximateInches(pixels.y)}; }

const GenericTouch* GenericInput::activeTouch(int fingerId) const {
    return fingerId >= 0 && fingerId < MAX_TOUCHES ? activeTouches_[fingerId].get() : nullptr;
}

const GenericTouch* GenericInput::currentTouch(int fingerId) const {
    return fingerId >= 0 && fingerId < MAX_TOUCHES ? currentTouches_[fingerId].get() : nullptr;
}

void GenericInput::Begin(const Record& record) {
    // Stored before the event, so a listener that asks for activeTouch already finds the new
    // touch.
    activeTouches_[record->fingerId] = record;
    onTouchBegan[record->fingerId].Raise(*record);
}

void GenericInput::End(const Record& record) {
    // Back to the pool first: nothing takes from it again before the next frame, so the record stays readable for
    // the listeners.
    pool_.Release(record);
    // Cleared before the event, so activeTouch returns null for this finger while the end
    // listeners run.
    activeTouches_[record->fingerId].reset();
    onTouchEnded[record->fingerId].Raise(*record);
}

void GenericInput::Frame() {
    currentTouches_.fill(nullptr);
    for (const Touch& touch : Input::Touches()) {
        // The hub holds ten fingers; a touch beyond them must not disturb the others.
        if (touch.fingerId < 0 || touch.fingerId >= MAX_TOUCHES) continue;
        Record record = pool_.Take(false);
        // Overwrites all three fields, so a reused record keeps nothing of its earlier touch.
        record->SetFromTouch(touch);
        currentTouches_[touch.fingerId] = std::move(record);
    }

    for (int finger = 0; finger < MAX_TOUCHES; ++finger) {
        // A copy, not a reference to the slot: End resets the slot and then still reads the record
        // through its parameter.
        Record active = activeTouches_[finger];
        if (!active || active->phase == TouchPhase::Ended || active->phase == TouchPhase::Canceled) continue;
        if (currentTouches_[active->fingerId]) continue;
        Log::Warning("The platform missed the end of the touch of finger {}", active->fingerId);
        active->phase = TouchPhase::Ended;
        End(active);
    }

    for (int finger = 0; finger < MAX_TOUCHES; ++finger) {
        const Record current = currentTouches_[finger];
        if (!current) continue;
        switch (current->phase) {
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (const Record& active = activeTouches_[finger]) {
                    // Copies the values instead of swapping the pointer, so the active record
                    // stays the same object while the touch moves.
                    active->SetFromTouch(*current);
                    onTouchMoved[finger].Raise(*current);
                } else {
                    Log::Warning("The platform missed the begin of the touch of finger {}", finger);
                    // A move with no active touch becomes its begin; the phase changes first so
                    // that listeners see Began, and the move event is not raised this frame.
                    current->phase = TouchPhase::Began;
                    Begin(current);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // A cancelled touch raises the same event as an ended one; listeners can tell them
                // apart by the record's phase.
                End(current);
                break;
            case TouchPhase::Began:
                Begin(current);
                break;
        }
    }
}
