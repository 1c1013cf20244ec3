/*
 * Follows the chosen fingers through the shared touch hub and raises onSwipe when one lifts off
 * fast enough. Created prepares a velocity tracker per finger, and Enabled and Disabled join and
 * leave the hub. A touch then clears the marks when it begins, gathers positions as it moves and
 * has its speed judged when it ends. With no listener on onSwipe, these steps return at once.
 */
#include "run/input/swipe_gesture.h"

#include "foundation/core/app.h"
#include "platform/scene/type.h"
#include "run/input/generic_input.h"

void SwipeGesture::Describe(Type<SwipeGesture>& type) {
    type.Base<Component>()
        .Field("direction", &SwipeGesture::direction)
        .Field("fingerIds", &SwipeGesture::fingerIds)
        .Field("inchesPerSecond", &SwipeGesture::inchesPerSecond)
        .Field("overTime", &SwipeGesture::overTime);
}

void SwipeGesture::Created() {
    pool_ = GenericVelocity::MakePool();
    // The trackers share one sample pool. They are made only here, so a finger added to
    // `fingerIds` later has none and its touches end without a swipe.
    for (int finger : fingerIds) fingerVelocities_.emplace(finger, GenericVelocity(overTime, pool_));
}

void SwipeGesture::Enabled() {
    GenericInput* hub = GenericInput::instance();
    if (!hub) return;
    for (int finger : fingerIds)
        hub->AddListener<SwipeGesture>(finger, this, &SwipeGesture::OnTouchBegan, &SwipeGesture::OnTouchEnded,
                                       &SwipeGesture::OnTouchMoved);
}

void SwipeGesture::Disabled() {
    // Asks whether the hub exists before fetching it, as it may be gone before this component is.
    if (App::quiting() || !GenericInput::instanceExists()) return;
    GenericInput* hub = GenericInput::instance();
    for (int finger : fingerIds)
        hub->RemoveListener<SwipeGesture>(finger, this, &SwipeGesture::OnTouchBegan, &SwipeGesture::OnTouchEnded,
                                          &SwipeGesture::OnTouchMoved);
}

bool SwipeGesture::swiped(int fingerId) const {
    auto it = swiped_.find(fingerId);
    return it != swiped_.end() && it->second;
}

const GenericVelocity* SwipeGesture::velocity(int fingerId) const {
    auto it = fingerVelocities_.find(fingerId);
    return it == fingerVelocities_.end() ? nullptr : &it->second;
}

std::optional<SwipeGesture::Direction> SwipeGesture::Judge(Vec2 v, float threshold, Direction allowed) {
    std::optional<Direction> judged;
    // With a threshold of 5, (-6, 9) is Left although its vertical part is larger, (3, 9) is Up,
    // and (5, 0) is none because the comparison is strict.
    if (v.x < -threshold)
        judged = Direction::Left;
    else if (v.x > threshold)
        judged = Direction::Right;
    else if (v.y > threshold)
        judged = Direction::Up;
    else if (v.y < -threshold)
        judged = Direction::Down;
    // The directions are bits: with Horizontal (3) allowed, Right passes as 3 & 2 = 2, while Up
    // gives 3 & 4 = 0 and is dropped.
    if (judged && (static_cast<int>(allowed) & static_cast<int>(*judged)) == 0) return std::nullopt;
    return judged;
}

void SwipeGesture::OnTouchBegan(const GenericTouch&) {
    if (onSwipe.empty()) return;
    // Every listened finger starts afresh, not only the one that began.
    for (int finger : fingerIds) swiped_[finger] = false;
}

void SwipeGesture::OnTouchMoved(const GenericTouch& touch) {
    if (onSwipe.empty() || swiped(touch.fingerId)) return;
    auto it = fingerVelocities_.find(touch.fingerId);
    if (it != fingerVelocities_.end()) it->second.UpdateSamples(touch.position);
}

void SwipeGesture::OnTouchEnded(const GenericTouch& touch) {
    if (onSwipe.empty()) return;
    // The finger id is compared with the number of entries, not looked up: a gesture listening only to fingers
    // beyond its count of entries never swipes with them.
    if (touch.fingerId >= static_cast<int>(swiped_.size()) || swiped(touch.fingerId)) return;
    auto it = fingerVelocities_.find(touch.fingerId);
    if (it == fingerVelocities_.end()) return;
    // The lift-off position is added before the speed is read, so the last stretch of the movement
    // counts.
    it->second.UpdateSamples(touch.position);
    const Vec2 v = GenericInput::ApproximateInches(it->second.vect());
    const std::optional<Direction> judged = Judge(v, inchesPerSecond, direction);
    if (!judged) return;
    // Marked before the event is raised, so a handler that asks swiped() already gets true. A
    // touch that failed the judgement stays unmarked.
    swiped_[touch.fingerId] = true;
    onSwipe.Raise(v, *judged);
}
