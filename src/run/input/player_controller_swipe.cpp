/*
 * Ties up to three swipe gestures to the base controller's hop queue: the subscriptions last from
 * Enabled to Disabled, and a reported swipe becomes a Move call that ignores the velocity and
 * direction passed along.
 */
#include "run/input/player_controller_swipe.h"

#include "platform/scene/type.h"

void PlayerControllerSwipe::Describe(Type<PlayerControllerSwipe>& type) {
    type.Base<PlayerController>()
        .Field("swipeUp", &PlayerControllerSwipe::swipeUp)
        .Field("swipeRight", &PlayerControllerSwipe::swipeRight)
        .Field("swipeLeft", &PlayerControllerSwipe::swipeLeft);
}

void PlayerControllerSwipe::Enabled() {
    // A gesture that isn't set is skipped. Subscribing also wakes the gesture, since SwipeGesture
    // passes over touches while its onSwipe has no listener.
    if (SwipeGesture* up = swipeUp.get()) up->onSwipe.Add(this, &PlayerControllerSwipe::OnSwipeUp);
    if (SwipeGesture* right = swipeRight.get()) right->onSwipe.Add(this, &PlayerControllerSwipe::OnSwipeRight);
    if (SwipeGesture* left = swipeLeft.get()) left->onSwipe.Add(this, &PlayerControllerSwipe::OnSwipeLeft);
}

void PlayerControllerSwipe::Disabled() {
    // Must mirror Enabled pair by pair, so that no handler outlives the enabled time.
    if (SwipeGesture* up = swipeUp.get()) up->onSwipe.Remove(this, &PlayerControllerSwipe::OnSwipeUp);
    if (SwipeGesture* right = swipeRight.get()) right->onSwipe.Remove(this, &PlayerControllerSwipe::OnSwipeRight);
    if (SwipeGesture* left = swipeLeft.get()) left->onSwipe.Remove(this, &PlayerControllerSwipe::OnSwipeLeft);
}

void PlayerControllerSwipe::OnSwipeUp(Vec2, SwipeGesture::Direction) {}

void PlayerControllerSwipe::OnSwipeRight(Vec2, SwipeGesture::Direction) { Move(RIGHT_HOP); }

void PlayerControllerSwipe::OnSwipeLeft(Vec2, SwipeGesture::Direction) { Move(LEFT_HOP); }
