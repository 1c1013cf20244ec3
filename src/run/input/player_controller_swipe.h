#pragma once
// Hops from swipe gestures: a swipe reported by the left gesture hops forward-left, one by the right gesture
// forward-right; the up gesture is heard but does nothing. Which directions each gesture reports is set on it.

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "run/input/player_controller.h"
#include "run/input/swipe_gesture.h"

class PlayerControllerSwipe : public PlayerController {
public:
    static void Describe(Type<PlayerControllerSwipe>& type);

    Ref<SwipeGesture> swipeUp;
    Ref<SwipeGesture> swipeRight;
    Ref<SwipeGesture> swipeLeft;

    void OnSwipeUp(Vec2 velocity, SwipeGesture::Direction direction);
    void OnSwipeRight(Vec2 velocity, SwipeGesture::Direction direction);
    void OnSwipeLeft(Vec2 velocity, SwipeGesture::Direction direction);

    void Enabled() override;
    void Disabled() override;
};
